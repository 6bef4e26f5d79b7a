#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Template.h"

namespace Util {

/// Builds `tpl` under `parent` (none: at the scene root) at local position zero and scale 1,
/// active, and returns its component T (none when it has none).
template <class T>
T* CreateItem(const Template& tpl, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Get().ActiveScene();
  GameObject& copy = scene.Instantiate(tpl, parent);
  copy.transform().localPosition = Vector3::Zero();
  copy.transform().localScale = Vector3::One();
  copy.SetActive(true);
  return copy.GetComponent<T>();
}

}  // namespace Util
