#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsValue.h"

/// Which of a store's two lists of history points a point belongs to.
enum class HistoryKind {
  Step = 0,    ///< one of the newest steps of the player (the game says which)
  Hourly = 1,  ///< one point an hour, kept for a week
};

/// A point the game asks for: the store records its values, as the disk holds them once the
/// commit the point came with is written, under the game's note. The note is the game's own
/// (what the step was); the store only keeps it.
struct HistoryMark {
  HistoryKind kind = HistoryKind::Step;
  int64_t atMs = 0;  ///< device clock, milliseconds since the Unix epoch
  std::string note;
};

/// One recorded point: every value of the store at that moment.
struct HistoryPoint {
  int64_t id = 0;  ///< grows with every point of a store
  HistoryKind kind = HistoryKind::Step;
  int64_t atMs = 0;
  std::string note;
  PrefsChanges values;
};

/// How much history a store keeps: the newest `steps` step points, the hourly points of the
/// `hourlyKeepMs` before the newest point, and never more than `maxBytes` of notes and values
/// (the oldest hourly points go first, then the oldest steps; the newest point stays unless it
/// alone is larger).
struct HistoryBounds {
  size_t steps = 50;
  int64_t hourlyKeepMs = int64_t{7} * 24 * 60 * 60 * 1000;
  size_t maxBytes = 768 * 1024;
  /// On disk the file's pages count, not the values alone: the file stays within this, and with
  /// its log (at most 64 KiB) and shared-memory index (32 KiB) within a million bytes.
  size_t maxFileBytes = 880'000;
};

/// What the bounds look at of a point.
struct HistoryPointSize {
  int64_t id = 0;
  HistoryKind kind = HistoryKind::Step;
  int64_t atMs = 0;
  size_t bytes = 0;
};

/// The ids of the points that fall outside `bounds`, given every point kept (in any order).
std::vector<int64_t> PointsBeyond(const std::vector<HistoryPointSize>& points, const HistoryBounds& bounds);

/// The values as one compact blob, and back; false for a blob that is not one.
std::string PackValues(const PrefsChanges& values);
bool UnpackValues(std::string_view blob, PrefsChanges& values);
