#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace Util {

/// Builds `tpl` under `parent` (none: at the scene root of the active scene) at local position
/// zero and scale 1, active, and returns its root object.
GameObject& InstantiateItem(const Template& tpl, Transform* parent);

/// Builds `tpl` as InstantiateItem does and returns its component T (none when it has none).
template <class T>
T* CreateItem(const Template& tpl, Transform* parent) {
  return InstantiateItem(tpl, parent).GetComponent<T>();
}

}  // namespace Util
