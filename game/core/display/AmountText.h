#pragma once
#include <string>

#include "game/core/display/ComfortSettings.h"

struct BigNumber;

/// An amount as the player reads it. Letters: BigNumber's own text form ("12.34K", "1.5a").
/// Scientific: from a thousand up, the first three digits and the power of ten ("1.23e15"),
/// truncated as the letters are; below a thousand the letters' "500.00". Only for showing:
/// stored and exported amounts always keep the letters.
std::string AmountText(const BigNumber& amount, NumberNotation notation);

/// In the notation the player chose (the letters while no game data exists).
std::string ShownAmount(const BigNumber& amount);
