/*
 * Instantiates templates in the parent's own scene, even when another is active, then normalises
 * the copy's root.
 */
#include "framework/Util.h"

#include "engine/core/Engine.h"

namespace Util {

GameObject& InstantiateItem(const Template& tpl, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Get().ActiveScene();
  GameObject& copy = scene.Instantiate(tpl, parent);
  // Rotation is left as Instantiate set it.
  copy.transform().SetLocalPosition(Vector3::Zero());
  copy.transform().SetLocalScale(Vector3::One());
  copy.SetActive(true);
  return copy;
}

}  // namespace Util
