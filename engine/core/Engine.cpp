/*
 * Runs the frame loop and owns the scenes, timers, tweens, preferences and subsystems it drives. A
 * frame advances the clock, then goes through the systems' begin hooks, Start, fixed steps,
 * Update, due timers, tweens, LateUpdate and the systems' end hooks. Destroying an object or
 * component only marks and queues it; the cleanup at the end of the frame runs OnDestroy first and
 * frees memory afterwards, because the queues hold raw pointers.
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
      persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
  if (current) Log::Error("a second engine was created; the first is no longer reachable");
  current = this;
}

Engine::~Engine() {
  // Objects go while the engine is still reachable: their OnDestroy may use it.
  for (auto& scene : loaded) scene->DestroyAllNow();
  persistent->DestroyAllNow();
  // Scenes go before the subsystems because component destructors still call into them, as
  // AudioSource does to close its channel. The systems list points into the subsystems, so it is
  // emptied before them.
  loaded.clear();
  persistent.reset();
  systems.clear();
  subsystems.clear();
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
  // The passes of a running frame hold raw pointers to the scene's objects, so the unload waits
  // for EndOfFrame.
  if (inFrame) {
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
  // The earliest loaded scene that remains takes over as the active one.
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
  // Walked by index because the list grows meanwhile: each object appends its children, so a
  // parent moves before them.
  for (size_t i = 0; i < tree.size(); ++i) {
    for (Transform* child : tree[i]->transform().children()) tree.push_back(&child->gameObject());
  }
  for (GameObject* obj : tree) persistent->Adopt(obj->scene().Release(*obj));
  // The moved objects now rank under the persistent scene, so their old places in the frame order
  // no longer hold.
  frameList.MarkUnordered();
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
  // The mark is set before the children are visited and checked on entry, so a child destroyed
  // earlier is not queued twice.
  for (Transform* child : object.transform().children()) Destroy(child->gameObject());
}

void Engine::Destroy(Component& component) {
  if (component.destroyRequested()) return;
  component.MarkDestroyed();
  componentSweeps.push_back(&component.gameObject());
}

void Engine::ReplacePrefs(std::unique_ptr<PrefsStore> store) {
  if (prefs) prefs->Commit();
  prefs = std::move(store);
}

void Engine::RemoveSystem(EngineSystem& system) {
  // Only takes the system off the frame loop; one made by Subsystem stays owned by the subsystems
  // map.
  systems.erase(std::remove(systems.begin(), systems.end(), &system), systems.end());
}

template <class Fn>
void Engine::ForEachActiveComponent(Fn&& fn) {
  // Targets are gathered before any call, because a hook may create or destroy objects and so
  // change the lists being walked. The check before each call skips objects destroyed by an
  // earlier hook.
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
void Engine::ForEachFrameComponent(bool (Component::*hook)() const, Fn&& fn) {
  const auto order = [this](const Component& c) { return FrameOrderOf(c); };
  frameList.Collect(order, frameTargets, [hook](const Component& c) {
    const GameObject& obj = c.gameObject();
    return (c.*hook)() && !obj.destroyRequested() && obj.activeInHierarchy() && !c.destroyRequested();
  });
  for (Component* c : frameTargets) {
    if (!c->gameObject().destroyRequested()) fn(*c);
  }
}

FrameOrder Engine::FrameOrderOf(const Component& component) const {
  const GameObject& obj = component.gameObject();
  // Compared by scene, then by the object's place in it, then by attach order within the object.
  return {SceneRank(obj.scene()), obj.sceneOrder(), component.attachOrder()};
}

// The persistent scene comes first, then the loaded ones in load order.
uint32_t Engine::SceneRank(const Scene& scene) const {
  if (&scene == persistent.get()) return 0;
  for (size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i].get() == &scene) return static_cast<uint32_t>(i + 1);
  }
  // A scene not in the list ranks after the listed ones: with two loaded, they get 1 and 2 and it
  // gets 3.
  return static_cast<uint32_t>(loaded.size() + 1);
}

// By index: a system used for the first time inside another's hook joins the list mid-loop.
template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
  for (size_t i = 0; i < systems.size(); ++i) fn(*systems[i]);
}

void Engine::RunStarts() {
  std::vector<Component*> pending;
  // Swapped out first, so that a Start which enables other components can queue them without
  // disturbing this loop; those wait for the next frame.
  pending.swap(startQueue);
  for (Component* c : pending) {
    if (c->gameObject().destroyRequested()) continue;
    if (c->isActiveAndEnabled()) c->RunStart();
    else if (!c->started()) startQueue.push_back(c);  // starts when it is enabled again
  }
}

void Engine::Frame(double dt) {
  // Wall time passes for a paused app too.
  if (!quitDone) deviceClock->FramePassed(dt);
  if (clock.paused || quitDone) {
    // Preference changes made while paused or after quitting are still committed, though no hooks
    // run.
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
  // The small tolerance counts a step that rounding left just short. If the step were 0.02 s, a
  // first frame of 0.05 s would run two steps and carry 0.01 s over.
  while (fixedAccumulator >= GameClock::fixedDeltaTime - 1e-9) {
    fixedAccumulator -= GameClock::fixedDeltaTime;
    ForEachSystem([](EngineSystem& s) { s.FixedStep(GameClock::fixedDeltaTime); });
  }
  ForEachFrameComponent(&Component::hasUpdate, [](Component& c) {
    // Read at call time, not when the targets were collected: an Update that disables a later
    // component stops it in this same pass.
    if (c.enabled() && c.started()) c.Update();
  });
  scheduler.RunDue(clock.time);
  tweens.Advance(clock.deltaTime);
  ForEachFrameComponent(&Component::hasLateUpdate, [](Component& c) {
    if (c.enabled() && c.started()) c.LateUpdate();
  });
  ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
  EndOfFrame();
  inFrame = false;
  // A requested quit waits until the cleanup is done, so the frame in progress completes.
  if (quitRequested) Quit();
}

void Engine::EndOfFrame() {
  // OnDestroy runs while the destroyed objects are still in memory. The start and sweep queues are
  // then cleared of them before the scenes free anything.
  DeliverDestroys();
  std::erase_if(startQueue, [](Component* c) {
    return c->destroyRequested() || c->gameObject().destroyRequested();
  });
  std::vector<GameObject*> sweeps;
  sweeps.swap(componentSweeps);
  // Sorting by address only brings duplicates together: an object that lost two components is
  // listed twice but swept once.
  std::sort(sweeps.begin(), sweeps.end());
  sweeps.erase(std::unique(sweeps.begin(), sweeps.end()), sweeps.end());
  for (GameObject* obj : sweeps) {
    if (!obj->destroyRequested()) obj->SweepDestroyedComponents();
  }
  // Requests made during OnDestroy wait for the next frame unless their object goes now.
  std::erase_if(componentSweeps, [](GameObject* obj) { return obj->destroyRequested(); });
  persistent->SweepDestroyed();
  for (auto& scene : loaded) scene->SweepDestroyed();
  std::vector<Scene*> unloading;
  unloading.swap(unloadQueue);
  // Cleared already here so that UnloadScene acts at once instead of queueing the scene again.
  inFrame = false;
  for (Scene* scene : unloading) UnloadScene(*scene);
  prefs->Commit();
}

std::pair<uint32_t, uint64_t> Engine::WalkOrderOf(const GameObject& object) const {
  return {SceneRank(object.scene()), object.sceneOrder()};
}

// OnDestroy runs in passes over the scenes' objects in walk order. An object destroyed during
// a pass joins that pass when it comes later in the walk, else the next pass.
void Engine::DeliverDestroys() {
  using Entry = std::pair<std::pair<uint32_t, uint64_t>, GameObject*>;
  // The heap functions keep the largest entry on top, so the reversed comparison brings out the
  // earliest object.
  const auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
  while (!destroyQueue.empty()) {
    std::vector<Entry> pass;  // a heap, soonest first
    std::vector<GameObject*> nextPass;
    // Sorts newly queued objects into this pass or the next. With objects 3 and 5 of a scene
    // waiting, if the OnDestroy of 3 destroys 4 and 1, then 4 runs before 5 while 1 waits for the
    // next pass.
    const auto take = [&](std::pair<uint32_t, uint64_t> after, bool first) {
      for (GameObject* obj : destroyQueue) {
        const auto order = WalkOrderOf(*obj);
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
      const auto [order, obj] = pass.back();
      pass.pop_back();
      obj->DeliverDestroy();
      take(order, false);
    }
    destroyQueue.swap(nextPass);
  }
}

void Engine::Pause(bool pause) {
  // The hooks come before the flush, so whatever they store is part of it.
  ForEachActiveComponent([pause](Component& c) { c.OnApplicationPause(pause); });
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
  // From here on Frame only commits the store, and another Quit does nothing.
  quitDone = true;
  Log::Info("application quit");
}
