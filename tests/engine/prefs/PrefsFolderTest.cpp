/*
 * Checks the access rights of the store's files and folders, the size of its write-ahead log and
 * the lock that gives a data folder one holder at a time. The rights are read back with stat under
 * a fixed umask, so the result does not depend on the shell that runs the tests. The lock is tried
 * within one process and then against a child that is killed while holding it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/disk/DataFolderLock.h"

namespace {

using namespace prefs_test;

// Keeps the nine permission bits and drops the file type. If stat fails, the check reports the
// path and the result is 0, as the struct starts zeroed.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

// Sets the process's umask for as long as it lives.
class Umask {
 public:
  // umask sets the new mask and returns the old one in a single call. The mask belongs to the
  // whole process, so nested objects must go in reverse order, as scopes make them.
  explicit Umask(mode_t mask) : previous(::umask(mask)) {}
  ~Umask() { ::umask(previous); }

 private:
  mode_t previous;
};

TEST(PrefsFolderTest, OnlyThePlayerMayReadTheFolderTheStoreAndItsBackups) {
  // With 022 a plain creation would give 0755 for folders and 0644 for files, so the modes 0700
  // and 0600 below must come from the store itself.
  Umask usual(022);
  TempFolder root;
  const fs::path folder = root.path / "share" / "beamora";
  PrefsOpenOptions everyCommit;
  everyCommit.backupIntervalSeconds = 0;
  // Stays open during the checks, because SQLite deletes the -wal and -shm files when the last
  // connection closes.
  auto store = PrefsStore::OpenInFolder(folder, everyCommit);
  store->SetString("goldCount", "12");
  store->Flush();
  EXPECT_EQ(ModeOf(root.path / "share"), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite.bak1"}) {
    EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
  }
}

TEST(PrefsFolderTest, AStoreOfAnEarlierBuildIsMadePrivateAndItsFolderLeftAsItIs) {
  Umask usual(022);
  TempFolder folder;
  fs::permissions(folder.path, fs::perms(0755));
  WithStore(folder.path, [](PrefsStore& store) { store.SetString("goldCount", "12"); });
  fs::permissions(folder.StoreFile(), fs::perms(0644));
  WithStore(folder.path, [](PrefsStore& store) { EXPECT_EQ(store.GetString("goldCount"), "12"); });
  EXPECT_EQ(ModeOf(folder.StoreFile()), 0600u);
  EXPECT_EQ(ModeOf(folder.path), 0755u) << "a folder the player chose keeps its rights";
}

// The write-ahead log is folded into the file long before SQLite's default of 1,000 pages, so
// that saving needs only a few times the store's own size on disk.
TEST(PrefsFolderTest, TheWriteAheadLogStaysSmall) {
  TempFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  uintmax_t largest = 0;
  // Each commit rewrites 20 values of about 150 bytes, some 1.2 MB over the 400, so a log that was
  // not folded in would pass the 96 KiB limit many times over.
  for (int commit = 0; commit < 400; ++commit) {
    for (int key = 0; key < 20; ++key) {
      store->SetString("key" + std::to_string(key), std::to_string(commit) + std::string(150, 'v'));
    }
    store->Flush();
    largest = std::max(largest, fs::file_size(folder.StoreFile().string() + "-wal"));
  }
  EXPECT_LE(largest, 96u * 1024) << "the log grew to " << largest << " bytes";
}

TEST(DataFolderLockTest, OneHolderAtATimeAndAKilledHolderLetsGo) {
  TempFolder folder;
  {
    const DataFolderLock first(folder.path);
    EXPECT_FALSE(first.InUse());
    // Both locks are in one process, which a lock owned by the process, such as a POSIX fcntl
    // record lock, would allow.
    const DataFolderLock second(folder.path);
    EXPECT_TRUE(second.InUse());
  }
  // The temporary lock ends with this statement, which leaves the folder free for the child.
  EXPECT_FALSE(DataFolderLock(folder.path).InUse()) << "the lock went with its holder";

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const DataFolderLock held(folder.path);
    const char taken = held.InUse() ? 'n' : 'y';
    (void)!::write(ready[1], &taken, 1);
    ::pause();
    ::_exit(0);
  }
  char taken = 0;
  // Blocks until the child has tried the lock and sent its answer, so the next check cannot run
  // too early.
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  EXPECT_EQ(taken, 'y');
  EXPECT_TRUE(DataFolderLock(folder.path).InUse()) << "held by the other process";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(DataFolderLock(folder.path).InUse()) << "a killed game leaves the folder free";
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
