#include "engine/prefs/disk/PrefsWriteQueue.h"

#include <algorithm>

namespace {

// However short the retry interval asked for, a failing disk never keeps the thread spinning.
constexpr double shortestRetrySeconds = 0.01;

// Later changes win over earlier ones of the same key.
void MergeInto(PrefsChanges& older, PrefsChanges&& newer) {
  if (older.empty()) {
    older = std::move(newer);
    return;
  }
  for (auto& [key, value] : newer) older.insert_or_assign(key, std::move(value));
}

}  // namespace

PrefsWriteQueue::PrefsWriteQueue(WriteBatch write, double retrySeconds)
    : write(std::move(write)),
      retryAfter(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(std::max(retrySeconds, shortestRetrySeconds)))),
      thread([this] { Run(); }) {}

PrefsWriteQueue::~PrefsWriteQueue() {
  if (thread.joinable()) Stop();
}

PrefsChanges PrefsWriteQueue::Stop() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  thread.join();
  // The thread has ended: nothing else touches what it held.
  return std::move(held);
}

void PrefsWriteQueue::Hand(PrefsChanges changes) {
  {
    std::lock_guard lock(mutex);
    MergeInto(queued, std::move(changes));
    ++requests;
  }
  wake.notify_one();
}

void PrefsWriteQueue::Wait() {
  std::unique_lock lock(mutex);
  const uint64_t ticket = ++requests;
  checkAsked = true;
  wake.notify_one();
  finished.wait(lock, [&] { return served >= ticket; });
}

bool PrefsWriteQueue::HasUnwritten() const {
  std::lock_guard lock(mutex);
  return !queued.empty() || !held.empty();
}

void PrefsWriteQueue::Run() {
  std::unique_lock lock(mutex);
  const auto due = [this] { return stopping || served < requests; };
  while (true) {
    // Failed changes are tried again after a while even when nothing new comes.
    if (held.empty()) wake.wait(lock, due);
    else wake.wait_for(lock, retryAfter, due);
    if (stopping) break;
    TryWrite(lock, false);
  }
  TryWrite(lock, true);
}

void PrefsWriteQueue::TryWrite(std::unique_lock<std::mutex>& lock, bool lastTry) {
  const uint64_t taken = requests;
  const bool check = checkAsked || lastTry;
  checkAsked = false;
  MergeInto(held, std::move(queued));
  queued.clear();
  if (!held.empty() || check) {
    // Only this thread changes `held`, so it is read without the lock while the disk works.
    lock.unlock();
    const bool written = write(held, lastTry);
    lock.lock();
    if (written) held.clear();
  }
  served = taken;
  finished.notify_all();
}
