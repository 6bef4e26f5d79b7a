/*
 * Measures distances and paths, and moves objects between layers. ChangeObjectLayer resolves the
 * layer name once, then SetLayerBelow carries the number down the hierarchy.
 */
#include "shell/util/UtilGeometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"

namespace {

void SetLayerBelow(GameObject& obj, int layer) {
  for (Transform* child : obj.transform().children()) {
    GameObject& below = child->gameObject();
    // An inactive object is passed over with its whole subtree, since the recursion does not enter
    // it.
    if (!below.activeInHierarchy()) continue;
    below.layer = layer;
    SetLayerBelow(below, layer);
  }
}

}  // namespace

namespace Util {

float SqrDistance(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

float Vector3ListDistance(const std::vector<Vector3>& vList, Vector3 currentPos) {
  float length = 0;
  Vector3 from = currentPos;
  for (const Vector3& point : vList) {
    length += std::sqrt(SqrDistance(from, point));
    from = point;
  }
  return length;
}

Vector3 Vector2ToVector3(Vector2 v2) { return {v2.x, v2.y, 0}; }

void ChangeObjectLayer(GameObject& obj, const std::string& layerName, bool incoludChild) {
  const int layer = PhysicsLayers::LayerFromName(layerName);
  if (layer < 0) {
    Log::Warning("no layer named " + layerName);
    return;
  }
  obj.layer = layer;
  if (incoludChild) SetLayerBelow(obj, layer);
}

bool IsInLayerMask(int layer, uint32_t layerMask) {
  // % keeps the sign in C++, so 32 is added before the second %: layer -1 goes through -1 and 31
  // to bit 31, layer 33 ends at bit 1.
  const int bit = ((layer % 32) + 32) % 32;
  return (layerMask >> bit) & 1u;
}

}  // namespace Util
