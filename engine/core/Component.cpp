/*
 * Carries a component through its lifecycle and keeps repeated requests from delivering a hook
 * twice. Each flag is set before its hook runs, so a hook that calls back in meets the new state.
 * Named delayed calls go to the engine's scheduler, with the component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Leaves the frame lists before the frame can meet a freed component.
Component::~Component() {
  if ((frameListSlots[0] >= 0 || frameListSlots[1] >= 0) && Engine::Exists()) Engine::Get().LeaveFrameLists(*this);
}

void Component::Attach(GameObject& object, uint32_t attachOrder, Hooks classHooks, const void* key) {
  owner = &object;
  classKey = key;
  attachRank = attachOrder;
  hooks = classHooks;
}

Transform& Component::transform() const { return owner->transform(); }

bool Component::isActiveAndEnabled() const { return enabledFlag && owner->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (value == enabledFlag) return;
  enabledFlag = value;
  // Before Awake, or while the object is inactive, the flag is just recorded and no hook runs.
  if (owner->activeInHierarchy() && awakeDone) RunEnableChange(value);
}

void Component::RunAwake() {
  if (awakeDone) return;
  awakeDone = true;
  Awake();
}

void Component::RunStart() {
  if (startDone) return;
  startDone = true;
  Start();
}

void Component::RunEnableChange(bool nowEnabled) {
  if (nowEnabled == enableSent) return;
  enableSent = nowEnabled;
  if (nowEnabled) {
    OnEnable();
    if (startDone) return;
    // OnEnable may have disabled the component again; it is queued all the same, and RunStarts
    // holds it back until it is enabled.
    if (hooks.start || hooks.update || hooks.lateUpdate) Engine::Get().QueueStart(*this);
    else startDone = true;
  } else {
    OnDisable();
  }
}

void Component::Invoke(std::string_view name, double delay, std::function<void()> call) {
  Engine::Get().Timers().Schedule(this, name, delay, std::move(call));
}

void Component::CancelInvoke() { Engine::Get().Timers().CancelAll(this); }

void Component::CancelInvoke(std::string_view name) { Engine::Get().Timers().Cancel(this, name); }

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Get().Timers().IsScheduled(this, name);
}
