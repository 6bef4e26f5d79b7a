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
