#pragma once
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace prefs_test {

namespace fs = std::filesystem;

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter = 0;
    path = fs::temp_directory_path() /
           ("beamora-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  fs::path path;
  fs::path StoreFile() const { return path / PrefsStore::fileName; }
  fs::path Backup(int number) const { return StoreFile().string() + ".bak" + std::to_string(number); }
};

/// Collects log lines for as long as it lives, from any thread (the store's writer logs too).
class LogCapture {
 public:
  LogCapture() {
    previous = Log::SetSink([this](Log::Level level, std::string_view line) {
      std::lock_guard lock(mutex);
      lines.emplace_back(level, line);
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::SetSink(std::move(previous)); }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& [level, line] : Lines()) {
      if (level == Log::Level::Error) errors.push_back(line);
    }
    return errors;
  }
  std::vector<std::pair<Log::Level, std::string>> Lines() const {
    std::lock_guard lock(mutex);
    return lines;
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<Log::Level, std::string>> lines;
  Log::Sink previous;
};

/// Overwrites the file from `offset` on with bytes that are no database (at least 4 KiB).
inline void WriteGarbage(const fs::path& file, std::streamoff offset = 0) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(0, std::ios::end);
  std::streamoff size = stream.tellp();
  stream.seekp(offset);
  for (std::streamoff i = offset; i < std::max<std::streamoff>(size, offset + 4096); ++i) {
    stream.put(static_cast<char>((i * 131 + 7) & 0xff));
  }
}

// Caps the size of files this process may write, as a full disk would. Writes past the cap
// fail with EFBIG instead of raising SIGXFSZ.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved;
    capped.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &capped);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;
  ~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit saved{};
  void (*previousHandler)(int);
};

/// A tmpfs on a fresh folder, in a mount namespace of this process alone (and of the programs
/// it starts), so that nothing outside sees it. Needs the right to mount (root in CI); Mounted()
/// says whether it worked.
class ScratchMount {
 public:
  explicit ScratchMount(const fs::path& at) : path(at) {
    mounted = PrivateMounts() && ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=4m") == 0;
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;
  ~ScratchMount() {
    if (mounted) ::umount2(path.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted; }
  bool MakeReadOnly() const { return ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

 private:
  static bool PrivateMounts() {
    static const bool ready =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ready;
  }

  fs::path path;
  bool mounted = false;
};

/// Opens a store in `folder`, runs `body` on it and closes it again (which commits).
template <class Body>
void WithStore(const fs::path& folder, Body&& body) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(folder);
  body(*store);
}

}  // namespace prefs_test
