#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/BlockPool.h"

class GameObject;
class Transform;
class Collider2D;

/// Base of every behaviour attached to a game object. The engine calls the hooks below:
/// Awake once when the object first becomes active, OnEnable/OnDisable as the component's
/// enabled flag and the object's active state change, Start before the first Update,
/// Update and LateUpdate once per frame while active and enabled, OnDestroy when the object
/// is destroyed at the end of a frame (only if Awake ran). Trigger and application hooks
/// reach active objects only. A class that overrides none of Start, Update and LateUpdate
/// counts as started as soon as it is enabled: nothing could tell the difference, and the
/// thousands of beams made a second need not wait in the start queue.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();
  static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Release(block, size); }

  GameObject& gameObject() const { return *owner; }
  Transform& transform() const;

  bool enabled() const { return enabledFlag; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnApplicationPause(bool /*pause*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}
  /// The object was given another parent (or lost its parent). Only the object's rectangle
  /// hears it (GameObject::rectComponent), which relays the interface tree it now sits in.
  virtual void OnTransformParentChanged() {}
  /// The inactive object is taken from a pool to serve as a new one (GameObject::PrepareReuse):
  /// the component takes the place a component just made would take (a collider's order of
  /// events, a renderer's drawing order).
  virtual void OnReuse() {}

  /// Calls `call` after `delay` seconds of game time under `name`; several calls may share a
  /// name. Pending calls are cancelled when the object is destroyed.
  void Invoke(std::string_view name, double delay, std::function<void()> call);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Lifecycle bookkeeping driven by GameObject and the engine's frame.
  /// Which hooks a component's class overrides, so that the frame and the trigger events
  /// visit only the components that do something with them.
  struct Hooks {
    bool start = false;
    bool update = false;
    bool lateUpdate = false;
    bool triggers = false;  ///< OnTriggerEnter2D or OnTriggerExit2D
  };
  /// The engine's lists of components with Update, and with LateUpdate.
  enum class FrameHook { Update, LateUpdate };
  /// `attachOrder` ranks it among its object's components; `classKey` is TypeKey of its class.
  void Attach(GameObject& object, uint32_t attachOrder, Hooks hooks, const void* classKey);
  uint32_t attachOrder() const { return attachRank; }
  /// TypeKey of the component's own class.
  const void* typeKey() const { return classKey; }
  bool hasUpdate() const { return hooks.update; }
  bool hasLateUpdate() const { return hooks.lateUpdate; }
  bool hasTriggerHooks() const { return hooks.triggers; }
  int frameSlot(FrameHook hook) const { return frameListSlots[static_cast<int>(hook)]; }
  void SetFrameSlot(FrameHook hook, int slot) { frameListSlots[static_cast<int>(hook)] = slot; }
  bool awoken() const { return awakeDone; }
  bool started() const { return startDone; }
  void RunAwake();
  void RunStart();
  void RunEnableChange(bool nowEnabled);
  bool enableNotified() const { return enableSent; }
  bool destroyRequested() const { return destroyFlag; }
  void MarkDestroyed() { destroyFlag = true; }

 private:
  GameObject* owner = nullptr;
  const void* classKey = nullptr;
  uint32_t attachRank = 0;
  int frameListSlots[2] = {-1, -1};  // places in the engine's Update and LateUpdate lists; -1: not in it
  Hooks hooks;
  bool enabledFlag = true;
  bool awakeDone = false;
  bool startDone = false;
  bool enableSent = false;  // OnEnable was delivered and OnDisable not yet
  bool destroyFlag = false;
};
