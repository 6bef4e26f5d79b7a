#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/board/PropEffect.h"
#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

class Prop;
struct PropDBData;

/// A prop as the simulated player sees it: what it does to a beam, and the live prop it is.
struct PlannedProp {
  Prop* live = nullptr;  ///< link to the prop on the field; none for a prop that only is imagined
  int propId = 0;
  int level = 1;
  PropType type = PropType::Add;
  bool knownType = false;  ///< false for a prop without a row: it acts on no beam
  PropEffectValues values;
  const PropDBData* row = nullptr;  ///< link to the prop's row; none without one

  static PlannedProp Of(Prop& prop);
  /// The prop one merge later.
  PlannedProp Upgraded() const;
  bool CanMerge(const PlannedProp& other) const { return propId == other.propId && level == other.level; }
};

/// The board as the beams meet it, for judging where props pay most: the 25 crossings, row by
/// row from the top and left to right within a row (the board slots' order), and the columns
/// in which light sources launch. A beam flies up its column, and each prop it reaches changes
/// it the way the game's beams are changed: adds, multiplies and turns it, or splits it in
/// three, each split prop acting once on a beam and on every beam split from it.
struct BoardModel {
  static constexpr int kColumns = 5;
  static constexpr int kRows = 5;
  static constexpr int kCells = kColumns * kRows;

  std::array<const PlannedProp*, kCells> cells{};  ///< links; none for an empty crossing
  std::vector<int> lightColumns;                   ///< one entry per light source, 0 … 4
  BigNumber beamValue;                             ///< value of a newly launched beam

  /// Gold paid for one launch of every light source: the values of all beams leaving the board.
  BigNumber Payout() const;
};
