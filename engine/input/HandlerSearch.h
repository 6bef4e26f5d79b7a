#pragma once
#include <vector>

#include "engine/core/GameObject.h"

/// How pointer events find their handlers: a handler counts while its component is active and
/// enabled, and an event goes to the nearest object, from the hit object up through its
/// parents, that has one. Used by the event system.
namespace HandlerSearch {

// Calls every active handler T on the object; true when there was one.
template <class T, class Fn>
bool Execute(GameObject& object, Fn&& fn) {
  bool any = false;
  const auto& list = object.components();
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<T*>(c)) {
      fn(*handler);
      any = true;
    }
  }
  return any;
}

template <class T>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
  }
  return false;
}

// The nearest object from `start` up through its parents with an active handler T.
template <class T>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    if (HasHandler<T>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

template <class T, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
  GameObject* target = FindHandler<T>(start);
  if (target) Execute<T>(*target, fn);
  return target;
}

// The object and its parents, nearest first.
inline std::vector<GameObject*> PathToRoot(GameObject* object) {
  std::vector<GameObject*> path;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) path.push_back(&t->gameObject());
  return path;
}

}  // namespace HandlerSearch
