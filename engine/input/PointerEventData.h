#pragma once
#include "engine/core/Math.h"

class GameObject;

/// What pointer handlers are told. Screen positions are pixels from the lower-left corner;
/// world positions are on the z = 0 plane as the main camera sees it (zero without a camera).
struct PointerEventData {
  int pointerId = 0;
  bool touch = false;
  Vector2 position;       ///< now
  Vector2 delta;          ///< since the previous event of this pointer
  Vector2 pressPosition;  ///< where the pointer went down
  Vector3 worldPosition;
  Vector3 pressWorldPosition;
  bool dragging = false;
  GameObject* pointerEnter = nullptr;  ///< the object under the pointer
  GameObject* pointerPress = nullptr;  ///< the object that took the press
  GameObject* pointerDrag = nullptr;   ///< the object being dragged
};
