/*
 * Queues calls and swaps the queue out before running it, so additions cannot disturb the loop.
 */
#include "framework/event/FrameEndCalls.h"

void FrameEndCalls::Add(std::weak_ptr<const void> owner, std::function<void()> call) {
  calls.push_back({std::move(owner), std::move(call)});
}

void FrameEndCalls::EndFrame() {
  std::vector<Call> due;
  due.swap(calls);
  for (const Call& call : due) {
    if (!call.owner.expired() && call.fn) call.fn();
  }
}
