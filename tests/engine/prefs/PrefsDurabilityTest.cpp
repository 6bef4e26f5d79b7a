/*
 * Checks that saved values outlast a killed process, a commit that does not fit on the disk and a
 * folder that cannot be made. The first test lets a child process write and die, then reads its
 * folder from the parent. The other two keep one store open across failing flushes and follow its
 * pending writes, its reads and the number of error lines until it is closed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "PrefsTestSupport.h"
#include "engine/core/Engine.h"

namespace {

using namespace prefs_test;

TEST(PrefsDurabilityTest, ValuesOfAFrameSurviveAKilledProcessOnceWritten) {
  TempFolder folder;
  // Forks before this test opens a store, since an SQLite connection must not be carried across a
  // fork.
  pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    EngineConfig config;
    config.prefs = PrefsStore::OpenInFolder(folder.path);
    Engine engine(std::move(config));
    engine.Prefs().SetString("gold", "1.5e12");
    engine.Prefs().SetInt("level", 7);
    engine.Prefs().SetFloat("volume", 0.3f);
    engine.Frame(1.0 / 30);
    // The frame's commit alone, without a flush or a close, reaches the disk.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits up to ten seconds for the write. After that the kill comes anyway, and the parent's
    // checks fail instead of the test hanging.
    while (engine.Prefs().HasPendingWrites() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so no destructor runs and SQLite gets no chance to close the file.
    std::raise(SIGKILL);
    ::_exit(1);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Checks in the child do not reach the parent, so a child that ended in another way must show
  // here.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  // The WAL is still there: the store was never closed, so the frame's commit alone must hold.
  EXPECT_TRUE(fs::exists(folder.StoreFile().string() + "-wal"));

  LogCapture log;
  WithStore(folder.path, [](PrefsStore& store) {
    EXPECT_EQ(store.GetString("gold"), "1.5e12");
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
  });
  EXPECT_TRUE(log.Errors().empty());
}

TEST(PrefsDurabilityTest, FailedCommitKeepsTheChangesAndRetries) {
  TempFolder folder;
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  store->SetInt("level", 3);
  store->Flush();

  // One MiB against a cap of 256 KiB, so the commit cannot fit. The small change to "level" waits
  // in the same commit.
  const std::string save(1 << 20, 's');
  store->SetString("save", save);
  store->SetInt("level", 4);
  {
    FileSizeCap cap(256 * 1024);
    store->Flush();
    store->Flush();
  }
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(store->GetInt("level"), 4) << "reads keep the unsaved values";
  EXPECT_EQ(log.Errors().size(), 1u) << "one line for a run of failures";

  // Nothing is set again: the changes kept from the failed flushes must be enough.
  store->Flush();
  EXPECT_FALSE(store->HasPendingWrites());
  store.reset();

  WithStore(folder.path, [&](PrefsStore& reopened) {
    EXPECT_EQ(reopened.GetInt("level"), 4);
    EXPECT_EQ(reopened.GetString("save"), save);
  });
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(PrefsDurabilityTest, UnusableFolderGivesAWorkingStoreInMemory) {
  TempFolder folder;
  // A plain file as the parent makes the folder impossible to create even for root, whom
  // permission bits would not stop.
  const fs::path blocker = folder.path / "not-a-folder";
  std::ofstream(blocker) << "a file where the folder should be";

  LogCapture log;
  auto store = PrefsStore::OpenInFolder(blocker / "beamora");
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("cannot be saved"), std::string::npos) << log.Errors()[0];
  EXPECT_FALSE(store->CanSave());

  store->SetInt("level", 2);
  store->Flush();
  EXPECT_EQ(store->GetInt("level"), 2);
  EXPECT_TRUE(store->HasPendingWrites()) << "kept for when the folder can be made";
  // Closing gives up the value still pending, which adds the second error line.
  store.reset();
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[1].find("are lost: level"), std::string::npos) << log.Errors()[1];
}

}  // namespace
