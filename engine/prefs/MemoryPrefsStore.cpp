#include <algorithm>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsValues.h"

namespace {

// A store that lives and dies with the process: the simulator, tests, and the fallback when
// the data folder cannot be used. Its history lives in memory too, under the same bounds.
class MemoryPrefsStore final : public PrefsStoreOnValues {
 public:
  void Commit() override {
    for (HistoryMark& mark : TakeMarks()) Record(std::move(mark));
  }
  void Flush() override { Commit(); }
  bool HasPendingWrites() const override { return false; }
  bool CanSave() const override { return true; }
  std::vector<HistoryPoint> History() override {
    Commit();
    return points;
  }

 private:
  void Changed(const std::string&) override {}

  void Record(HistoryMark&& mark) {
    HistoryPoint point{nextId++, mark.kind, mark.atMs, std::move(mark.note), values.All()};
    sizes.push_back({point.id, point.kind, point.atMs, point.note.size() + PackValues(point.values).size()});
    points.push_back(std::move(point));
    const std::vector<int64_t> beyond = PointsBeyond(sizes, bounds);
    const auto gone = [&](int64_t id) { return std::binary_search(beyond.begin(), beyond.end(), id); };
    std::erase_if(points, [&](const HistoryPoint& kept) { return gone(kept.id); });
    std::erase_if(sizes, [&](const HistoryPointSize& kept) { return gone(kept.id); });
  }

  HistoryBounds bounds;
  std::vector<HistoryPoint> points;  // oldest first
  std::vector<HistoryPointSize> sizes;
  int64_t nextId = 1;
};

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return std::make_unique<MemoryPrefsStore>(); }
