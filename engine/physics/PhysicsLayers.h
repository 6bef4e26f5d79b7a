#pragma once
#include <array>
#include <cstdint>
#include <string_view>

/// The project's physics layers: names, numbers and the table of which layers meet.
/// A game object's `layer` holds one of these numbers. The table is symmetric and fixed:
/// beams ("Light1" as launched, "Light2" after their first contact) meet props and board
/// edges, a launched beam ignores the bottom edge it starts on, props meet slots, and nothing
/// else meets (beams never meet beams, props never meet props).
namespace PhysicsLayers {

inline constexpr int kCount = 32;

inline constexpr std::array<std::string_view, 7> kNames = {"Default", "Boundary1", "Boundary2", "Prop",
                                                           "Slot",    "Light1",    "Light2"};

/// The layer's number, or -1 when no layer has that name. Inline and constexpr, so a layer
/// named by a constant costs nothing in the handlers that run for every beam contact.
constexpr int LayerFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}
/// The layer's name; empty for an unnamed or out-of-range number.
std::string_view LayerToName(int layer);
/// The layer's bit for masks; 0 for a number outside 0 … 31.
uint32_t Bit(int layer);
/// Bits of the layers that `layer` meets; 0 for a number outside 0 … 31.
uint32_t MeetMask(int layer);
bool Meet(int a, int b);

}  // namespace PhysicsLayers
