#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

/// Calls that run once when the current frame is over, after every LateUpdate: how a widget
/// keeps a flag up for exactly the frame of a press. A call added outside a frame runs at the
/// end of the next one; a call added while the calls run waits for the next frame. Each call is
/// tied to its owner's token and is skipped once the owner is gone. Reached through
/// Engine::Get().Subsystem<FrameEndCalls>(). Main thread only.
class FrameEndCalls : public EngineSystem {
 public:
  void Add(std::weak_ptr<const void> owner, std::function<void()> call);
  size_t pendingCount() const { return calls.size(); }

  void EndFrame() override;

 private:
  struct Call {
    std::weak_ptr<const void> owner;
    std::function<void()> fn;
  };

  std::vector<Call> calls;
};
