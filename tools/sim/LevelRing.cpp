/*
 * Keeps track of which positions of the level ring are open, with the preferences store as the
 * only state: each call reads or writes the store afresh, so nothing here can go stale.
 */
#include "tools/sim/LevelRing.h"

#include <array>
#include <fmt/format.h>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/UConst.h"

namespace {

struct Neighbours {
  int left;
  int right;
};

// The ring runs 0-1-3-5-7-9-8-6-4-2-0.
constexpr std::array<Neighbours, LevelRing::kPositions> kRing{
    {{1, 2}, {0, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {9, 6}, {7, 8}}};

std::string Key(int position) { return fmt::format(fmt::runtime(UConst::Key_LevelPanelId), position); }

}  // namespace

namespace LevelRing {

std::vector<bool> OpenPositions(const PrefsStore& prefs) {
  std::vector<bool> open(kPositions, false);
  open[0] = true;
  // A missing key reads as -1 and counts as locked, as does a stored 0; only a positive level id
  // opens a position.
  for (int i = 1; i < kPositions; ++i) open[static_cast<size_t>(i)] = prefs.GetInt(Key(i), -1) > 0;
  return open;
}

// With only position 0 open, its neighbours give 1 and 2.
std::vector<int> UnlockablePositions(const PrefsStore& prefs) {
  const std::vector<bool> open = OpenPositions(prefs);
  std::vector<int> unlockable;
  for (int i = 0; i < kPositions; ++i) {
    const Neighbours& n = kRing[static_cast<size_t>(i)];
    if (!open[static_cast<size_t>(i)] && (open[static_cast<size_t>(n.left)] || open[static_cast<size_t>(n.right)])) {
      unlockable.push_back(i);
    }
  }
  return unlockable;
}

void MarkOpen(PrefsStore& prefs, int position, int levelId) { prefs.SetInt(Key(position), levelId); }

}  // namespace LevelRing
