#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class GameObject;

/// Point, path and layer helpers of the shell.
namespace Util {

float SqrDistance(Vector3 a, Vector3 b);
/// Length of the path from `currentPos` through every point of `vList` in order.
float Vector3ListDistance(const std::vector<Vector3>& vList, Vector3 currentPos);
Vector3 Vector2ToVector3(Vector2 v2);
/// Puts `obj` on the named layer; with `incoludChild` also every active object below it. An
/// unknown layer name changes nothing and logs a warning.
void ChangeObjectLayer(GameObject& obj, const std::string& layerName, bool incoludChild);
/// Whether bit (layer mod 32) of the mask is set.
bool IsInLayerMask(int layer, uint32_t layerMask);

}  // namespace Util
