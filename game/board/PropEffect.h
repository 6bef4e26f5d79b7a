#pragma once
#include <string>

#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

struct PropDBData;

/// The three effect values a prop hands to passing beams. Values that do not belong to the
/// prop's type stay 0.
struct PropEffectValues {
  float addValue = 0;
  float multiValue = 0;
  float fissionValue = 0;
};

namespace PropEffect {

/// Values of a prop of `level` built from its row: the base value, then the per-level
/// increment added once per level above 1, one single-precision addition at a time, so that
/// a prop built at a level and one merged up to it carry the same floats.
PropEffectValues InitValues(const PropDBData& row, int level);
/// One level up: the increments of the row's type added once more.
void Upgrade(PropEffectValues& values, const PropDBData& row);

/// The prop's label: "+2", "x1.5", "+2 x1.5", "-5 x2", "50%"; empty for an unknown type.
std::string Text(PropType type, const PropEffectValues& values);
/// A float as the label shows it: at most seven significant digits (six for a fraction, whose
/// seventh is rounding noise), no trailing zeros.
std::string FormatFloat(float value);

/// The value of a beam that reached a prop's centre (the split prop multiplies every beam
/// that leaves it by its fission value); an unknown type leaves the value as it was.
BigNumber Apply(PropType type, const BigNumber& value, const PropEffectValues& values);

/// Whether the type turns the beam through a right angle.
bool Turns(PropType type);

}  // namespace PropEffect
