#pragma once

class PrefsStore;

/// How amounts are written for the player: the game's own letters ("1.23a") or scientific
/// ("1.23e15"). The stored text form of every amount stays the letters either way.
enum class NumberNotation { Letters = 0, Scientific = 1 };

/// The player's comfort settings, kept with the other settings in the store: the notation of
/// amounts and reduced motion (floating numbers, the prop hit and drifting tips held still).
/// Reduced motion follows the device's preference until the player chooses.
class ComfortSettings {
 public:
  NumberNotation notation = NumberNotation::Letters;
  bool reducedMotion = false;

  /// Reads both from `store`; `devicePrefersReducedMotion` stands in while the player has not chosen.
  void Load(const PrefsStore& store, bool devicePrefersReducedMotion);
  /// Switches to the other notation and stores it.
  void ChangeNotation(PrefsStore& store);
  /// Flips reduced motion and stores the choice (1 on, -1 off).
  void ChangeReducedMotion(PrefsStore& store);
};

/// "letters" or "scientific", as the driver's dump names them.
const char* NotationName(NumberNotation notation);
