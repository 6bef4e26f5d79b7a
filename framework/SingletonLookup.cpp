/*
 * Searches the engine's scenes for a component that a predicate accepts, and makes a holder object
 * for a manager that has none. FindFirstActive asks FindIn scene by scene, so the first match in
 * scene, object and component order wins.
 */
#include "framework/SingletonLookup.h"

#include "engine/core/Engine.h"

namespace SingletonLookup {
namespace {

Component* FindIn(const Scene& scene, bool (*accepts)(Component&)) {
  for (const auto& object : scene.allObjects()) {
    // Passing over objects already due for destruction keeps a dying manager from being remembered
    // again.
    if (object->destroyRequested() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (component->enabled() && accepts(*component)) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

Component* FindFirstActive(bool (*accepts)(Component&)) {
  Engine& engine = Engine::Get();
  if (Component* found = FindIn(engine.PersistentScene(), accepts)) return found;
  for (const auto& scene : engine.scenes()) {
    if (Component* found = FindIn(*scene, accepts)) return found;
  }
  return nullptr;
}

GameObject& NewHolder(const std::string& typeName) {
  return Engine::Get().ActiveScene().CreateObject("Singleton of " + typeName);
}

}  // namespace SingletonLookup
