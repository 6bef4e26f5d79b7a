#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FrameList.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/GameClock.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenManager.h"

/// What an engine starts with; anything left empty gets a sensible default.
struct EngineConfig {
  std::filesystem::path assetRoot = Resources::DefaultRoot();
  std::unique_ptr<PrefsStore> prefs;         ///< none: an in-memory store
  std::unique_ptr<DeviceClock> deviceClock;  ///< none: the system clock
  std::optional<uint64_t> seed;              ///< none: a random seed
};

/// The engine: loaded scenes, game clock, delayed calls, tweens, preference store, device
/// clock, random draws, resources and the frame loop. One engine exists at a time; it is
/// reached through Get() the way a game reaches its engine's static services.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Get();
  static bool Exists();

  // Scenes. The persistent scene holds objects kept across scene loads.
  Scene& LoadScene(const std::string& name);
  /// Unloads at the end of the frame (at once outside a frame); its objects are destroyed.
  void UnloadScene(Scene& scene);
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { activeScene = &scene; }
  Scene* FindScene(const std::string& name) const;
  Scene& PersistentScene() { return *persistent; }
  void DontDestroyOnLoad(GameObject& object);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return loaded; }

  /// First active T in the loaded scenes (the persistent scene first).
  template <class T>
  T* FindFirstActive() const {
    if (T* found = persistent->FindFirstActive<T>()) return found;
    for (const auto& scene : loaded) {
      if (T* found = scene->FindFirstActive<T>()) return found;
    }
    return nullptr;
  }
  GameObject* FindByPathSuffix(const std::string& suffix) const;

  /// Destroys the object and its children at the end of the frame.
  void Destroy(GameObject& object);
  /// Removes one component from its object at the end of the frame.
  void Destroy(Component& component);

  GameClock& Time() { return clock; }
  Scheduler& Timers() { return scheduler; }
  TweenManager& Tweens() { return tweens; }
  PrefsStore& Prefs() { return *prefs; }
  void ReplacePrefs(std::unique_ptr<PrefsStore> store);
  DeviceClock& Device() { return *deviceClock; }
  Random& Rng() { return random; }
  const Resources& Assets() const { return resources; }

  /// The engine's subsystem of type T (physics, rendering, input, audio, web requests), created
  /// on first use and owned by the engine. Frame systems join the frame loop in that order.
  /// Found by TypeKey (engine/core/TypeKey.h, through Scene.h).
  template <class T>
  T& Subsystem() {
    if (EngineSubsystem* found = FindSubsystem(TypeKey<T>())) return *static_cast<T*>(found);
    auto owned = std::make_unique<T>();
    T& system = *owned;
    if constexpr (std::is_base_of_v<EngineSystem, T>) AddSystem(system);
    subsystems.emplace_back(TypeKey<T>(), std::move(owned));
    return system;
  }
  template <class T>
  bool HasSubsystem() const { return FindSubsystem(TypeKey<T>()) != nullptr; }

  void AddSystem(EngineSystem& system) { systems.push_back(&system); }
  void RemoveSystem(EngineSystem& system);

  /// Runs one frame of `dt` seconds. While paused nothing advances.
  void Frame(double dt);

  // Application events, delivered to every active component.
  void Pause(bool pause);
  void Focus(bool focus);
  /// Delivers the quit event and commits the store; the loop then stops.
  void Quit();
  /// Asks the loop to quit at the end of the frame (the app's own quit button).
  void RequestQuit() { quitRequested = true; }
  bool quitPending() const { return quitRequested; }
  bool hasQuit() const { return quitDone; }

  /// A component to start before its first Update; one already waiting keeps its place.
  void QueueStart(Component& component) {
    startQueue.push_back(&component);
    startsQueued = true;
  }
  /// Components whose class overrides Update or LateUpdate join when attached and leave when
  /// freed.
  void JoinFrameLists(Component& component);
  void LeaveFrameLists(Component& component);

 private:
  EngineSubsystem* FindSubsystem(const void* key) const {
    for (const auto& [owned, system] : subsystems) {
      if (owned == key) return system.get();
    }
    return nullptr;
  }
  template <class Fn>
  void ForEachActiveComponent(Fn&& fn);
  /// Like ForEachActiveComponent, over the members of one frame list.
  template <class Fn>
  void ForEachFrameComponent(FrameList& list, Fn&& fn);
  FrameOrder FrameOrderOf(const Component& component) const;
  uint32_t SceneRank(const Scene& scene) const;
  template <class Fn>
  void ForEachSystem(Fn&& fn);
  void RunStarts();
  void EndOfFrame();
  void DeliverDestroys();
  /// Place of an object in a walk over the scenes' objects, for ordering OnDestroy.
  std::pair<uint32_t, uint64_t> WalkOrderOf(const GameObject& object) const;

  GameClock clock;
  Scheduler scheduler;
  TweenManager tweens;
  Resources resources;
  Random random;
  std::unique_ptr<PrefsStore> prefs;
  std::unique_ptr<DeviceClock> deviceClock;
  std::unique_ptr<Scene> persistent;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::vector<Scene*> unloadQueue;
  Scene* activeScene = nullptr;
  std::vector<EngineSystem*> systems;
  // By type key, in order of creation; a dozen at most, so a walk finds one fastest.
  std::vector<std::pair<const void*, std::unique_ptr<EngineSubsystem>>> subsystems;
  std::vector<Component*> startQueue;  // waiting to start, in the order they asked
  std::vector<Component*> startPass;   // the queue RunStarts walks, kept for its storage
  bool startsQueued = false;           // a component joined the queue since the last walk
  FrameList updateList{Component::FrameHook::Update};
  FrameList lateUpdateList{Component::FrameHook::LateUpdate};
  FrameList::KeyFn frameOrder;
  std::vector<Component*> frameTargets;  // the current Update or LateUpdate pass
  std::vector<GameObject*> componentSweeps;  // objects with components to remove
  std::vector<GameObject*> sweepPass;        // the sweep's own, kept for its storage
  std::vector<GameObject*> destroyQueue;     // objects destroyed since OnDestroy last ran
  // DeliverDestroys' own, kept for their storage: a pass by walk order and the next pass.
  using DestroyEntry = std::pair<std::pair<uint32_t, uint64_t>, GameObject*>;
  std::vector<DestroyEntry> destroyPass;
  std::vector<GameObject*> destroyNextPass;
  double fixedAccumulator = 0;
  bool inFrame = false;
  bool quitRequested = false;
  bool quitDone = false;
};
