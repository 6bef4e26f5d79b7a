/*
 * Answers which layers meet from a table of bit masks, built at compile time out of a short list
 * of name pairs.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <utility>

namespace PhysicsLayers {

namespace {

constexpr std::pair<std::string_view, std::string_view> kMeetingPairs[] = {
    {"Light1", "Prop"},      {"Light1", "Boundary2"}, {"Light2", "Prop"},
    {"Light2", "Boundary1"}, {"Light2", "Boundary2"}, {"Prop", "Slot"},
};

constexpr std::array<uint32_t, kCount> BuildTable() {
  std::array<uint32_t, kCount> table{};
  for (const auto& [first, second] : kMeetingPairs) {
    // Prop is 3 and Slot is 4, so their pair sets bit 4 in table[3] and bit 3 in table[4]. A name
    // missing from kNames would give -1, and that index would stop the build.
    const int a = LayerFromName(first), b = LayerFromName(second);
    table[a] |= 1u << b;
    table[b] |= 1u << a;
  }
  return table;
}

constexpr std::array<uint32_t, kCount> kTable = BuildTable();

constexpr bool InRange(int layer) { return layer >= 0 && layer < kCount; }

}  // namespace

std::string_view LayerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<size_t>(layer)];
}

uint32_t Bit(int layer) { return InRange(layer) ? 1u << layer : 0u; }

uint32_t MeetMask(int layer) { return InRange(layer) ? kTable[static_cast<size_t>(layer)] : 0u; }

bool Meet(int a, int b) { return (MeetMask(a) & Bit(b)) != 0; }

}  // namespace PhysicsLayers
