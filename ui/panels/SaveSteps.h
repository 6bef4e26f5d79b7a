#pragma once
#include <string>

struct SavePoint;

/// What a point of the saves' history was, in the player's language ("Bought a prop",
/// "Unlocked level 3", "Backup 1").
namespace SaveSteps {
std::string Text(const SavePoint& point);
}
