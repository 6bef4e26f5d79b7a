#pragma once
#include <vector>

class PrefsStore;

/// The level map's ring of ten positions as the level panel keeps it: position 0 is open from
/// the start, a position is open once "levelPanelId{0}" holds the level it started, and a
/// locked position next to an open one can be unlocked.
namespace LevelRing {

inline constexpr int kPositions = 10;

/// Whether each position is open, read from the store.
std::vector<bool> OpenPositions(const PrefsStore& prefs);
/// The locked positions with an open neighbour, in index order.
std::vector<int> UnlockablePositions(const PrefsStore& prefs);
/// Records that unlocking `position` started level `levelId`.
void MarkOpen(PrefsStore& prefs, int position, int levelId);

}  // namespace LevelRing
