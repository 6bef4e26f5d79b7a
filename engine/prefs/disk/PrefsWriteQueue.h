#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/PrefsValues.h"

/// Writes batches of changes on a thread of its own, so that a frame never waits for the disk.
/// Batches handed over while the thread is busy are merged and written in one transaction:
/// each batch stays whole and a later one never reaches the disk without the earlier ones. A
/// write that fails keeps its changes under the later ones and is tried again with the next
/// batch, on Wait(), after `retrySeconds`, and once more when the queue stops.
class PrefsWriteQueue {
 public:
  /// Writes one batch in one transaction and says whether it did; `lastTry` is set for the try
  /// made as the queue stops. Runs on the queue's thread only. Wait() and the last try call it
  /// with no changes when there are none, so that the writer can see that its file is still
  /// there.
  using WriteBatch = std::function<bool(const PrefsChanges& changes, bool lastTry)>;

  PrefsWriteQueue(WriteBatch write, double retrySeconds);
  /// Stops, unless Stop() has.
  ~PrefsWriteQueue();
  PrefsWriteQueue(const PrefsWriteQueue&) = delete;
  PrefsWriteQueue& operator=(const PrefsWriteQueue&) = delete;

  /// Queues `changes` to be written after everything handed over before; returns at once.
  void Hand(PrefsChanges changes);
  /// Returns once everything handed over has been written or has failed a try made after
  /// this call, and the write function has run since this call.
  void Wait();
  /// Whether any change handed over is not on disk yet (queued, being written or failed).
  bool HasUnwritten() const;
  /// Makes a last try of everything not yet written, stops the thread and returns what that
  /// try could not write. Nothing may be handed over after it.
  PrefsChanges Stop();

 private:
  void Run();
  /// Merges what is queued into what is held and tries to write it. Called with the lock held.
  void TryWrite(std::unique_lock<std::mutex>& lock, bool lastTry);

  WriteBatch write;
  std::chrono::steady_clock::duration retryAfter;

  mutable std::mutex mutex;
  std::condition_variable wake;      ///< work for the thread, or time to stop
  std::condition_variable finished;  ///< a try has ended
  PrefsChanges queued;               ///< handed over and not yet taken
  PrefsChanges held;                 ///< taken by the thread: being written, or failed
  uint64_t requests = 0;             ///< Hand() and Wait() calls so far
  uint64_t served = 0;               ///< requests whose changes a try has taken
  bool checkAsked = false;           ///< a Wait() asks for a try even with nothing to write
  bool stopping = false;
  std::thread thread;  // last: starts once the rest is ready
};
