#pragma once
#include "engine/core/Math.h"

class GameObject;

/// Finds the topmost object under a screen point for one kind of content (the interface
/// canvases, the world). The event system asks raycasters in order of priority.
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  virtual GameObject* Raycast(Vector2 screenPosition) = 0;
};
