#pragma once
#include <cstdint>
#include <optional>

#include "game/core/BigNumber.h"
#include "game/core/save/SaveCode.h"

class PrefsStore;

/// What a player compares two saves by: the level, then the gold, then the play time; and
/// when the save was exported, where it was.
struct ProgressSummary {
  BigNumber gold;
  int level = 1;
  int playSeconds = 0;
  std::optional<int64_t> exportedAtMs;  ///< milliseconds since the Unix epoch
};

/// The summary of a save's keys and values (absent keys read as the game reads them).
ProgressSummary SummaryOf(const SaveCode::Entries& entries);
/// 1 when `a` is further than `b`, -1 when it is behind, 0 when they are level: the level
/// decides, then the gold, then the play time.
int CompareProgress(const ProgressSummary& a, const ProgressSummary& b);
