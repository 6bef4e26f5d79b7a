// What the preference store costs the game per frame: a commit of a frame's changes, a flush
// (fsync included, so it depends on the disk under the temp folder) and the reads game code
// does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  ScratchFolder() : path(fs::temp_directory_path() / ("beamora-prefs-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// Names shaped like the game's own keys.
std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("mission_curLevel_" + std::to_string(i));
  return keys;
}

// One frame's changes: twenty keys, a quarter of them amounts in text form.
void SetTwentyKeys(PrefsStore& store, const std::vector<std::string>& keys, int round) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i % 4 == 0) store.SetString(keys[i], std::to_string(round) + ".25e42");
    else store.SetInt(keys[i], round);
  }
}

// Twenty keys changed and then handed over: by Commit, what the frame pays (the writer thread
// merges what comes while it writes); by Flush, what a pause or quit waits for (the write with
// its fsync).
void BM_TwentyChangedKeys(benchmark::State& state, void (PrefsStore::*handOver)()) {
  ScratchFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  const std::vector<std::string> keys = Keys(20);
  int round = 0;
  for (auto _ : state) {
    SetTwentyKeys(*store, keys, ++round);
    ((*store).*handOver)();
  }
}
BENCHMARK_CAPTURE(BM_TwentyChangedKeys, Commit, &PrefsStore::Commit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TwentyChangedKeys, Flush, &PrefsStore::Flush)->Unit(benchmark::kMicrosecond);

// A store the size of the late game's: about 150 values, the rows of props as long slot strings
// and the missions' amounts.
void FillLateGameStore(PrefsStore& store) {
  for (int i = 0; i < 130; ++i) store.SetInt("key" + std::to_string(i), i);
  for (int i = 0; i < 14; ++i) store.SetString("amount" + std::to_string(i), "123.45ab");
  std::string slots;
  for (int slot = 0; slot < 25; ++slot) slots += std::to_string(slot) + ",10" + std::to_string(slot % 5) + ",12|";
  store.SetString("topSlotInfo", slots);
  store.SetString("bottomSlotInfo", slots.substr(0, slots.size() / 2));
  store.Flush();
}

// A player step on that store: twenty changed keys handed over with a history point or without.
// By Commit, what the frame pays (the point's values are copied by the writer, not the frame);
// by Flush, what the writer spends on the step's transaction and its point.
void BM_PlayerStep(benchmark::State& state, void (PrefsStore::*handOver)(), bool withPoint) {
  ScratchFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  FillLateGameStore(*store);
  const std::vector<std::string> keys = Keys(20);
  int round = 0;
  for (auto _ : state) {
    SetTwentyKeys(*store, keys, ++round);
    if (withPoint) store->MarkHistory({HistoryKind::Step, round, "buy"});
    ((*store).*handOver)();
  }
  store->Flush();
}
BENCHMARK_CAPTURE(BM_PlayerStep, CommitWithPoint, &PrefsStore::Commit, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerStep, CommitWithoutPoint, &PrefsStore::Commit, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerStep, FlushWithPoint, &PrefsStore::Flush, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerStep, FlushWithoutPoint, &PrefsStore::Flush, false)->Unit(benchmark::kMicrosecond);

// The history at its bounds on the late game's store: 50 steps and a week of hourly points. The
// counter is what it takes on disk (the file, its log and its shared-memory index).
void BM_HistoryAtItsBounds(benchmark::State& state) {
  constexpr int64_t kHourMs = 3'600'000;
  for (auto _ : state) {
    ScratchFolder folder;
    auto store = PrefsStore::OpenInFolder(folder.path);
    FillLateGameStore(*store);
    for (int hour = 0; hour < 24 * 8; ++hour) {
      store->SetInt("hour", hour);
      store->MarkHistory({HistoryKind::Hourly, hour * kHourMs, "hour"});
      for (int step = 0; step < 3; ++step) store->MarkHistory({HistoryKind::Step, hour * kHourMs + step, "drop"});
      store->Commit();
    }
    store->Flush();
    double bytes = 0;
    for (const char* side : {"", "-wal", "-shm"}) {
      std::error_code ec;
      const auto size = fs::file_size(folder.path / (std::string(PrefsStore::historyFileName) + side), ec);
      if (!ec) bytes += static_cast<double>(size);
      state.counters[std::string("bytes") + (*side ? side + 1 : "file")] = ec ? 0 : static_cast<double>(size);
    }
    state.counters["historyBytesOnDisk"] = bytes;
    state.counters["points"] = static_cast<double>(store->History().size());
  }
}
BENCHMARK(BM_HistoryAtItsBounds)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GetInt(benchmark::State& state) {
  ScratchFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  const std::vector<std::string> keys = Keys(200);
  for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  store->Flush();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(keys[next], -1));
    next = (next + 37) % keys.size();
  }
}
BENCHMARK(BM_GetInt);

}  // namespace
