#include "engine/prefs/disk/PrefsWriteQueue.h"

#include <algorithm>

namespace {

// However short the retry interval asked for, a failing disk never keeps the thread spinning.
constexpr double shortestRetrySeconds = 0.01;

void MergeChanges(PrefsChanges& older, PrefsChanges&& newer) {
  if (older.empty()) {
    older = std::move(newer);
    return;
  }
  for (auto& [key, value] : newer) older.insert_or_assign(key, std::move(value));
}

// Later changes win over earlier ones of the same key; a batch with history marks takes in no
// later one, which would change what its points hold.
void MergeInto(PrefsBatches& older, PrefsBatches&& newer) {
  for (PrefsBatch& batch : newer) {
    if (older.empty() || !older.back().marks.empty()) {
      older.push_back(std::move(batch));
      continue;
    }
    MergeChanges(older.back().changes, std::move(batch.changes));
    older.back().marks = std::move(batch.marks);
  }
}

bool Empty(const PrefsBatches& batches) {
  return std::all_of(batches.begin(), batches.end(),
                     [](const PrefsBatch& batch) { return batch.changes.empty() && batch.marks.empty(); });
}

}  // namespace

PrefsChanges MergedChanges(const PrefsBatches& batches) {
  if (batches.size() == 1) return batches.front().changes;
  PrefsChanges merged;
  for (const PrefsBatch& batch : batches) {
    for (const auto& [key, value] : batch.changes) merged.insert_or_assign(key, value);
  }
  return merged;
}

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
  return MergedChanges(held);
}

void PrefsWriteQueue::Hand(PrefsChanges changes, std::vector<HistoryMark> marks) {
  {
    std::lock_guard lock(mutex);
    PrefsBatches batch;
    batch.push_back({std::move(changes), std::move(marks)});
    MergeInto(queued, std::move(batch));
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
  return !Empty(queued) || !Empty(held);
}

void PrefsWriteQueue::Run() {
  std::unique_lock lock(mutex);
  const auto due = [this] { return stopping || served < requests; };
  while (true) {
    // Failed changes are tried again after a while even when nothing new comes.
    if (Empty(held)) wake.wait(lock, due);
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
  if (!Empty(held) || check) {
    // Only this thread changes `held`, so it is read without the lock while the disk works.
    lock.unlock();
    const bool written = write(held, lastTry);
    lock.lock();
    if (written) held.clear();
  }
  served = taken;
  finished.notify_all();
}
