#pragma once
#include <filesystem>
#include <string_view>

/// One game per data folder: an exclusive lock (flock) on <folder>/prefs.lock for as long as
/// this lives. The kernel lets go when the process ends, however it ends, so a killed game never
/// leaves its folder held. Taken before the store opens, so that a second game changes nothing.
class DataFolderLock {
 public:
  static constexpr std::string_view fileName = "prefs.lock";

  /// Takes the lock of `folder`, which is created (only the player may enter it) when missing.
  /// A folder where no lock file can be made (a read-only disk) is not held, and not refused:
  /// the store cannot write there either.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// Another process holds the folder.
  bool InUse() const { return inUse; }

 private:
  int fd = -1;
  bool inUse = false;
};
