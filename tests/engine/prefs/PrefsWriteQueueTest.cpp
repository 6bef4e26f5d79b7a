#include "engine/prefs/disk/PrefsWriteQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// A disk that records every batch of changes it is given and fails or blocks as a test tells
/// it; the calls without changes it only counts.
class FakeDisk {
 public:
  bool Write(const PrefsChanges& changes, bool lastTry) {
    std::unique_lock lock(mutex);
    if (changes.empty()) {
      ++checks;
      return true;
    }
    batches.push_back(changes);
    lastTries.push_back(lastTry);
    entered.notify_all();
    released.wait(lock, [&] { return !blocked; });
    if (failuresLeft > 0) {
      --failuresLeft;
      return false;
    }
    return !onlyLastTry || lastTry;
  }
  PrefsWriteQueue::WriteBatch Writer() {
    return [this](const PrefsChanges& changes, bool lastTry) { return Write(changes, lastTry); };
  }
  void WaitForBatches(size_t count) {
    std::unique_lock lock(mutex);
    entered.wait(lock, [&] { return batches.size() >= count; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      blocked = false;
    }
    released.notify_all();
  }

  std::mutex mutex;
  std::condition_variable entered, released;
  std::vector<PrefsChanges> batches;
  std::vector<bool> lastTries;
  int checks = 0;
  bool blocked = false;
  int failuresLeft = 0;
  bool onlyLastTry = false;
};

TEST(PrefsWriteQueueTest, BatchesHandedWhileTheDiskWorksAreWrittenTogetherNewestValuesWinning) {
  FakeDisk disk;
  disk.blocked = true;
  PrefsWriteQueue queue(disk.Writer(), 60);
  queue.Hand({{"gold", std::string("10")}});
  // Makes sure the first batch is already at the disk. Otherwise the later ones could be merged
  // into it, leaving one batch instead of two.
  disk.WaitForBatches(1);
  queue.Hand({{"gold", std::string("20")}, {"top", std::string("3,101,1|")}});
  queue.Hand({{"gold", std::string("30")}});
  EXPECT_TRUE(queue.HasUnwritten());
  disk.Release();
  queue.Wait();

  ASSERT_EQ(disk.batches.size(), 2u) << "the two later batches make one transaction";
  EXPECT_EQ(disk.batches[0], (PrefsChanges{{"gold", std::string("10")}}));
  EXPECT_EQ(disk.batches[1], (PrefsChanges{{"gold", std::string("30")}, {"top", std::string("3,101,1|")}}));
  EXPECT_FALSE(queue.HasUnwritten());
}

TEST(PrefsWriteQueueTest, FailedChangesAreKeptUnderLaterOnesAndTriedAgain) {
  FakeDisk disk;
  disk.failuresLeft = 1'000'000;  // failing until the test says otherwise, however often it is tried
  PrefsWriteQueue queue(disk.Writer(), 60);
  queue.Hand({{"gold", std::string("10")}, {"level", 2}});
  queue.Wait();
  EXPECT_TRUE(queue.HasUnwritten());

  {
    std::lock_guard lock(disk.mutex);
    disk.failuresLeft = 0;
  }
  queue.Hand({{"gold", std::string("20")}});
  queue.Wait();
  ASSERT_GE(disk.batches.size(), 2u);
  EXPECT_EQ(disk.batches.back(), (PrefsChanges{{"gold", std::string("20")}, {"level", 2}}));
  EXPECT_FALSE(queue.HasUnwritten());
}

TEST(PrefsWriteQueueTest, FailedChangesAreTriedAgainWithoutNewOnes) {
  FakeDisk disk;
  disk.failuresLeft = 2;
  // The short delay lets the queue retry on its own, as no second Hand() follows. Two failures and
  // one success make three batches.
  PrefsWriteQueue queue(disk.Writer(), 0.01);
  queue.Hand({{"gold", std::string("10")}});
  disk.WaitForBatches(3);
  // The third batch is recorded before its write has finished, so its result still has to be
  // waited for.
  queue.Wait();
  EXPECT_FALSE(queue.HasUnwritten());
}

TEST(PrefsWriteQueueTest, StoppingMakesALastTryOfWhatIsUnwritten) {
  FakeDisk disk;
  disk.onlyLastTry = true;
  {
    PrefsWriteQueue queue(disk.Writer(), 60);
    queue.Hand({{"gold", std::string("10")}});
    queue.Wait();
    EXPECT_TRUE(queue.HasUnwritten());
  }
  // The flush tried once or twice (the handing over may have had a try of its own), then the
  // stop once more.
  ASSERT_GE(disk.batches.size(), 2u);
  EXPECT_EQ(disk.batches.back(), (PrefsChanges{{"gold", std::string("10")}}));
  EXPECT_TRUE(disk.lastTries.back());
  EXPECT_EQ(std::count(disk.lastTries.begin(), disk.lastTries.end(), true), 1);
}

// A flush with nothing to write still reaches the writer, which looks after its file then.
TEST(PrefsWriteQueueTest, WaitingWithNothingToWriteStillCallsTheWriter) {
  FakeDisk disk;
  {
    PrefsWriteQueue queue(disk.Writer(), 60);
    queue.Wait();
    EXPECT_EQ(disk.checks, 1);
    queue.Hand({{"gold", std::string("10")}});
    queue.Wait();
  }
  EXPECT_TRUE(disk.batches.size() == 1 && disk.checks >= 2) << disk.checks << " checks";
}

}  // namespace
