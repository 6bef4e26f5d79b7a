/*
 * Names, creates, identifies, moves and removes the files of a store folder, treating a database
 * and the side files SQLite keeps beside it as one unit where they belong together. Successful
 * renames and moves end with a sync of the folder, because a new name is stored in the folder and
 * not in the file. That sync, the removals and the change of rights are best effort: their
 * failures are not reported.
 */
#include "engine/prefs/disk/StoreFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return fs::path(path.string() + std::string(suffix)); }
fs::path FreshPath(const fs::path& file) { return WithSuffix(file, ".new"); }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool CreateFolder(const fs::path& folder, std::error_code& ec) {
  if (fs::is_directory(folder, ec)) return true;
  ec.clear();
  const fs::path parent = folder.parent_path();
  // Parents come first: for a/b/c with only a there, the calls go down to a, then make b and c.
  // The root is its own parent, so the comparison ends the recursion there.
  if (!parent.empty() && parent != folder && !CreateFolder(parent, ec)) return false;
  // EEXIST is not a failure yet, as another process may have just made the folder. The check below
  // tells a folder from a file of that name.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    ec = std::error_code(errno, std::generic_category());
    return false;
  }
  if (fs::is_directory(folder, ec)) return true;
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  return false;
}

void MakePrivate(const fs::path& file) {
  struct stat info {};
  // A file at 0644 has bits 044 set for group and others and becomes 0600; one at 0600 is not
  // touched.
  if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0) ::chmod(file.c_str(), info.st_mode & 0700);
}

std::optional<std::chrono::system_clock::time_point> WrittenAt(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(written));
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  struct stat info {};
  // stat follows symbolic links, so a link and its target give the same identity.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

void RemoveDatabaseFiles(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(WithSuffix(file, side), ignored);
}

bool Rename(const fs::path& from, const fs::path& to, Failure& failure) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    failure = {fmt::format("renaming {}: {}", from.filename().string(), ec.message()), Fault::Disk};
    return false;
  }
  SyncFolder(to.parent_path());
  return true;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view label, std::string& error, SideFiles sides) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::string stamp = fmt::format(".{}-{}", label, now.count());
  std::error_code ec;
  fs::path aside = WithSuffix(file, stamp);
  // A rename would replace a file already there, so a second move within the same second gets -2
  // at the end of its name, a third -3.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = WithSuffix(file, fmt::format("{}-{}", stamp, n));
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* side : {"-wal", "-shm"}) {
    if (sides == SideFiles::Foreign) break;
    const fs::path from = WithSuffix(file, side);
    if (!fs::exists(from, ec)) continue;
    // Left in place, an old -wal would be replayed into the file that replaces this one.
    fs::rename(from, WithSuffix(aside, side), ec);
    if (ec) {
      error = fmt::format("{}: {}", from.filename().string(), ec.message());
      return std::nullopt;
    }
  }
  SyncFolder(file.parent_path());
  return aside;
}

}  // namespace PrefsDisk
