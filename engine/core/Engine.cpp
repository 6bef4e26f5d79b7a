/*
 * Drives the game frame by frame and owns the scenes, clocks, timers, tweens, preferences and
 * subsystems it needs for that. Frame advances the clock, begins the systems, runs queued starts
 * and fixed steps, then goes through Update, due delayed calls, tweens, LateUpdate and the
 * systems' end hooks. Destroy and, within a frame, UnloadScene just mark and queue; EndOfFrame
 * works the queues off, OnDestroy first and freeing after. Queues and frame lists hold plain
 * pointers to what the scenes own, so a pointer must leave them before its target's memory goes.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineConfig config)
    : resources(std::move(config.assetRoot)),
      random(config.seed ? *config.seed : std::random_device{}()),
      prefs(config.prefs ? std::move(config.prefs) : PrefsStore::OpenInMemory()),
      deviceClock(config.deviceClock ? std::move(config.deviceClock) : std::make_unique<SystemDeviceClock>()),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad")),
      frameOrder([this](const Component& c) { return FrameOrderOf(c); }) {
  if (current) Log::Error("a second engine was created; the first is no longer reachable");
  // The newest engine takes over Get(). The destructor clears the pointer only if it still names
  // the engine being freed, so freeing an older one leaves the newer reachable.
  current = this;
}

Engine::~Engine() {
  // Objects go while the engine is still reachable: their OnDestroy may use it.
  for (auto& scene : loaded) scene->DestroyAllNow();
  persistent->DestroyAllNow();
  loaded.clear();
  persistent.reset();
  // This list can hold plain pointers to objects that subsystems owns, so it is emptied before
  // they are freed.
  systems.clear();
  // The latest first: a subsystem may use those made before it.
  while (!subsystems.empty()) {
    std::unique_ptr<EngineSubsystem> last = std::move(subsystems.back().second);
    subsystems.pop_back();
    last.reset();
  }
  if (prefs) prefs->Flush();
  if (current == this) current = nullptr;
}

Engine& Engine::Get() { return *current; }
bool Engine::Exists() { return current != nullptr; }

Scene& Engine::LoadScene(const std::string& name) {
  loaded.push_back(std::make_unique<Scene>(name));
  if (!activeScene) activeScene = loaded.back().get();
  return *loaded.back();
}

void Engine::UnloadScene(Scene& scene) {
  if (inFrame) {
    // The frame may still be walking this scene's objects, so just the request is kept; EndOfFrame
    // clears inFrame before it calls back here, and that second call does the work.
    unloadQueue.push_back(&scene);
    return;
  }
  // Links into the scene are dropped after OnDestroy has run and before anything is freed.
  scene.DestroyAllObjects();
  std::erase_if(startQueue, [](Component* c) { return c->gameObject().destroyRequested(); });
  std::erase_if(componentSweeps, [](GameObject* obj) { return obj->destroyRequested(); });
  std::erase_if(destroyQueue, [&](GameObject* obj) { return &obj->scene() == &scene; });
  scene.SweepDestroyed();
  if (activeScene == &scene) activeScene = nullptr;
  std::erase_if(loaded, [&](auto& s) { return s.get() == &scene; });
  if (!activeScene && !loaded.empty()) activeScene = loaded.front().get();
}

Scene& Engine::ActiveScene() {
  if (!activeScene) return LoadScene("Default");
  return *activeScene;
}

Scene* Engine::FindScene(const std::string& name) const {
  for (const auto& scene : loaded) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  if (&root->scene() == persistent.get()) return;
  std::vector<GameObject*> tree{root};
  // Parents come before their children in tree. The loop goes by index because push_back may move
  // the vector's storage as it grows.
  for (size_t i = 0; i < tree.size(); ++i) {
    for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
  }
  for (GameObject* obj : tree) persistent->Adopt(obj->scene().Release(*obj));
  // The moved objects now rank with the persistent scene, so both orders are stale although no
  // component joined or left.
  updateList.MarkUnordered();
  lateUpdateList.MarkUnordered();
}

void Engine::JoinFrameLists(Component& component) {
  if (component.hasUpdate()) updateList.Add(component);
  if (component.hasLateUpdate()) lateUpdateList.Add(component);
}

void Engine::LeaveFrameLists(Component& component) {
  updateList.Remove(component);
  lateUpdateList.Remove(component);
}

GameObject* Engine::FindByPathSuffix(const std::string& suffix) const {
  if (GameObject* found = persistent->FindByPathSuffix(suffix)) return found;
  for (const auto& scene : loaded) {
    if (GameObject* found = scene->FindByPathSuffix(suffix)) return found;
  }
  return nullptr;
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyRequested()) return;
  object.MarkDestroyed();
  destroyQueue.push_back(&object);
  // The flag check above ends the recursion at an object already destroyed, so none enters
  // destroyQueue twice.
  for (Transform* child : object.transform().children()) Destroy(child->gameObject());
}

void Engine::Destroy(Component& component) {
  if (component.destroyRequested()) return;
  component.MarkDestroyed();
  // An object losing two components is listed twice here; EndOfFrame removes the duplicates.
  componentSweeps.push_back(&component.gameObject());
}

void Engine::ReplacePrefs(std::unique_ptr<PrefsStore> store) {
  if (prefs) prefs->Commit();
  prefs = std::move(store);
}

void Engine::RemoveSystem(EngineSystem& system) {
  systems.erase(std::remove(systems.begin(), systems.end(), &system), systems.end());
}

template <class Fn>
void Engine::ForEachActiveComponent(Fn&& fn) {
  // Targets are gathered before the first call, so hooks may add objects or components without
  // disturbing the walk; what they add is not called this time.
  std::vector<Component*> targets;
  auto collect = [&](Scene& scene) {
    for (const auto& obj : scene.allObjects()) {
      if (obj->destroyRequested() || !obj->activeInHierarchy()) continue;
      for (const auto& c : obj->components()) {
        if (!c->destroyRequested()) targets.push_back(c.get());
      }
    }
  };
  collect(*persistent);
  for (auto& scene : loaded) collect(*scene);
  for (Component* c : targets) {
    if (!c->gameObject().destroyRequested()) fn(*c);
  }
}

template <class Fn>
void Engine::ForEachFrameComponent(FrameList& list, Fn&& fn) {
  list.Collect(frameOrder, frameTargets, [](const Component& c) {
    const GameObject& obj = c.gameObject();
    return !obj.destroyRequested() && obj.activeInHierarchy() && !c.destroyRequested();
  });
  for (Component* c : frameTargets) {
    if (!c->gameObject().destroyRequested()) fn(*c);
  }
}

FrameOrder Engine::FrameOrderOf(const Component& component) const {
  const GameObject& obj = component.gameObject();
  return {SceneRank(obj.scene()), obj.sceneOrder(), component.attachOrder()};
}

// The persistent scene comes first, then the loaded ones in load order.
uint32_t Engine::SceneRank(const Scene& scene) const {
  if (&scene == persistent.get()) return 0;
  for (size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i].get() == &scene) return static_cast<uint32_t>(i + 1);
  }
  // With two scenes loaded the ranks are 0, 1 and 2, and a scene that is not in the list gets 3,
  // after the others.
  return static_cast<uint32_t>(loaded.size() + 1);
}

// By index: a system used for the first time inside another's hook joins the list mid-loop.
template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
  for (size_t i = 0; i < systems.size(); ++i) fn(*systems[i]);
}

// The queue keeps components that were enabled and then disabled before they started; a walk
// in which none was enabled since would start none and leave the queue as it is, so it is
// skipped. Components enabled by a Start wait for the next frame.
void Engine::RunStarts() {
  if (!startsQueued) return;
  startsQueued = false;
  // startQueue is empty after the swap, so a component enabled by a Start lands there with
  // startsQueued set and is met by the next walk. One queued twice still starts once, since
  // RunStart ignores the second call.
  startPass.swap(startQueue);
  for (Component* c : startPass) {
    if (c->gameObject().destroyRequested()) continue;
    if (c->isActiveAndEnabled()) c->RunStart();
    else if (!c->started()) startQueue.push_back(c);  // starts when it is enabled again
  }
  startPass.clear();
}

void Engine::Frame(double dt) {
  // Wall time passes for a paused app too.
  if (!quitDone) deviceClock->FramePassed(dt);
  if (clock.paused || quitDone) {
    prefs->Commit();
    return;
  }
  inFrame = true;
  clock.time += dt;
  clock.deltaTime = static_cast<float>(dt);
  clock.frameCount++;
  scheduler.SetNow(clock.time);
  ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
  RunStarts();
  fixedAccumulator += dt;
  // Whole steps are taken from the saved time and the rest carries over: if a step were 0.02 s, a
  // 0.05 s frame would run two and keep 0.01, and the next 0.05 s frame would run three. The small
  // tolerance lets a step run when rounding leaves the sum a hair short.
  while (fixedAccumulator >= GameClock::fixedDeltaTime - 1e-9) {
    fixedAccumulator -= GameClock::fixedDeltaTime;
    ForEachSystem([](EngineSystem& s) { s.FixedStep(GameClock::fixedDeltaTime); });
  }
  ForEachFrameComponent(updateList, [](Component& c) {
    if (c.enabled() && c.started()) c.Update();
  });
  scheduler.RunDue(clock.time);
  tweens.Advance(clock.deltaTime);
  ForEachFrameComponent(lateUpdateList, [](Component& c) {
    if (c.enabled() && c.started()) c.LateUpdate();
  });
  ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
  EndOfFrame();
  inFrame = false;
  if (quitRequested) Quit();
}

void Engine::EndOfFrame() {
  DeliverDestroys();
  // These plain pointers must go before the sweeps below free the components they name.
  std::erase_if(startQueue, [](Component* c) {
    return c->destroyRequested() || c->gameObject().destroyRequested();
  });
  std::vector<GameObject*>& sweeps = sweepPass;
  sweeps.swap(componentSweeps);
  std::sort(sweeps.begin(), sweeps.end());
  sweeps.erase(std::unique(sweeps.begin(), sweeps.end()), sweeps.end());
  for (GameObject* obj : sweeps) {
    if (!obj->destroyRequested()) obj->SweepDestroyedComponents();
  }
  sweeps.clear();
  // Requests made during OnDestroy wait for the next frame unless their object goes now.
  std::erase_if(componentSweeps, [](GameObject* obj) { return obj->destroyRequested(); });
  persistent->SweepDestroyed();
  for (auto& scene : loaded) scene->SweepDestroyed();
  // Cleared before the queue is worked off, or UnloadScene would queue each scene again instead of
  // unloading it.
  inFrame = false;
  if (!unloadQueue.empty()) {
    std::vector<Scene*> unloading;
    unloading.swap(unloadQueue);
    for (Scene* scene : unloading) UnloadScene(*scene);
  }
  prefs->Commit();
}

std::pair<uint32_t, uint64_t> Engine::WalkOrderOf(const GameObject& object) const {
  return {SceneRank(object.scene()), object.sceneOrder()};
}

// OnDestroy runs in passes over the scenes' objects in walk order. An object destroyed during
// a pass joins that pass when it comes later in the walk, else the next pass.
void Engine::DeliverDestroys() {
  using Entry = DestroyEntry;
  // The standard heap keeps its greatest element in front, so the reversed comparison brings the
  // soonest object there.
  const auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
  std::vector<Entry>& pass = destroyPass;  // a heap, soonest first
  std::vector<GameObject*>& nextPass = destroyNextPass;
  while (!destroyQueue.empty()) {
    const auto take = [&](std::pair<uint32_t, uint64_t> after, bool first) {
      for (GameObject* obj : destroyQueue) {
        const auto order = WalkOrderOf(*obj);
        // While the object at (1, 5) gets its OnDestroy, a newly destroyed one at (1, 8) joins
        // this pass and one at (1, 3) goes to the next.
        if (first || order > after) {
          pass.emplace_back(order, obj);
          std::push_heap(pass.begin(), pass.end(), later);
        } else {
          nextPass.push_back(obj);
        }
      }
      destroyQueue.clear();
    };
    take({}, true);
    while (!pass.empty()) {
      std::pop_heap(pass.begin(), pass.end(), later);
      // Taken as a copy: the entry is popped at once, and its order is still needed after
      // OnDestroy to place newly destroyed objects.
      const auto [order, obj] = pass.back();
      pass.pop_back();
      obj->DeliverDestroy();
      take(order, false);
    }
    destroyQueue.swap(nextPass);
    nextPass.clear();
  }
}

void Engine::Pause(bool pause) {
  ForEachActiveComponent([pause](Component& c) { c.OnApplicationPause(pause); });
  // The hooks run before the flag changes, and the flush comes last so that preferences they write
  // are included.
  clock.paused = pause;
  prefs->Flush();
}

void Engine::Focus(bool focus) {
  ForEachActiveComponent([focus](Component& c) { c.OnApplicationFocus(focus); });
  prefs->Flush();
}

void Engine::Quit() {
  if (quitDone) return;
  ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
  prefs->Flush();
  // From here on Frame returns early, committing the store without advancing either clock.
  quitDone = true;
  Log::Info("application quit");
}
