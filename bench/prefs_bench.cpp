// What the preference store costs the game per frame: a commit of a frame's changes (fsync
// included, so it depends on the disk under the temp folder) and the reads game code does.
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

void BM_CommitTwentyChangedKeys(benchmark::State& state) {
  ScratchFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  const std::vector<std::string> keys = Keys(20);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % 4 == 0) store->SetString(keys[i], std::to_string(round) + ".25e42");  // BigNumber text
      else store->SetInt(keys[i], round);
    }
    store->Commit();
  }
}
BENCHMARK(BM_CommitTwentyChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
  ScratchFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  const std::vector<std::string> keys = Keys(200);
  for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  store->Commit();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(keys[next], -1));
    next = (next + 37) % keys.size();
  }
}
BENCHMARK(BM_GetInt);

}  // namespace
