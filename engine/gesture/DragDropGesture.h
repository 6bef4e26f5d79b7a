#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gesture/GestureEvent.h"

/// One pointer sample as the gesture reads it: which pointer, where on the screen (pixels) and
/// where on the drag plane in world space.
struct GesturePointer {
  int id = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;
};

/// Drag and drop of its own object with one pointer. A press on the object arms the gesture;
/// once the pointer has moved `startDistance` pixels from the press the drag starts and the
/// object follows the pointer, keeping the offset at which it was grabbed and its own z.
/// Releasing ends the drag. Started, updated and ended are raised in that order, each drag
/// exactly once started and once ended; a press released before the threshold raises nothing.
/// Disabling the gesture (or its object) forgets the pointer without raising ended.
class DragDropGesture : public Component {
 public:
  GestureEvent<DragDropGesture&> dragStarted;
  GestureEvent<DragDropGesture&> dragUpdated;
  GestureEvent<DragDropGesture&> dragEnded;

  float startDistance = 8;  ///< pixels the pointer moves before a press becomes a drag

  bool IsDragging() const { return dragging; }
  bool IsPressed() const { return pointerId.has_value(); }

  /// Pointer input for this object; samples of other pointers than the pressing one are
  /// ignored, and so is everything while the gesture is not active and enabled.
  void PointerDown(const GesturePointer& pointer);
  void PointerMove(const GesturePointer& pointer);
  void PointerUp(const GesturePointer& pointer);

  void OnDisable() override;

 private:
  bool Owns(const GesturePointer& pointer) const { return pointerId && *pointerId == pointer.id; }
  void Follow(const GesturePointer& pointer);
  void Reset();

  std::optional<int> pointerId;
  Vector2 pressScreen;
  Vector3 grabOffset;
  bool dragging = false;
};
