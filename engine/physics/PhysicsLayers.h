#pragma once
#include <cstdint>
#include <string_view>

/// The project's physics layers: names, numbers and the table of which layers meet.
/// A game object's `layer` holds one of these numbers. The table is symmetric and fixed:
/// beams ("Light1" as launched, "Light2" after their first contact) meet props and board
/// edges, a launched beam ignores the bottom edge it starts on, props meet slots, and nothing
/// else meets (beams never meet beams, props never meet props).
namespace PhysicsLayers {

inline constexpr int kCount = 32;

/// The layer's number, or -1 when no layer has that name.
int LayerFromName(std::string_view name);
/// The layer's name; empty for an unnamed or out-of-range number.
std::string_view LayerToName(int layer);
/// The layer's bit for masks; 0 for a number outside 0 … 31.
uint32_t Bit(int layer);
/// Bits of the layers that `layer` meets; 0 for a number outside 0 … 31.
uint32_t MeetMask(int layer);
bool Meet(int a, int b);

}  // namespace PhysicsLayers
