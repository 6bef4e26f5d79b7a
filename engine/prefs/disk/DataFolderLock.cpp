#include "engine/prefs/disk/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreFolder.h"

namespace {

void WarnUnlocked(const std::filesystem::path& folder, int error) {
  Log::Warning("prefs: the data folder " + folder.string() + " cannot be locked (" +
               std::error_code(error, std::generic_category()).message() +
               "); a second copy of the game on it would not be kept out");
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  PrefsDisk::CreateFolder(folder, ec);
  const std::filesystem::path file = folder / fileName;
  // Close-on-exec: a program the game starts (a browser for a link) must not inherit the lock.
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const int createError = errno;
  // On a read-only disk a lock file made before still serves.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    WarnUnlocked(folder, createError);
    return;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc == 0) return;
  inUse = errno == EWOULDBLOCK;
  if (!inUse) WarnUnlocked(folder, errno);
  ::close(fd);
  fd = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd >= 0) ::close(fd);
}
