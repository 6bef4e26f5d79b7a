#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gesture/GestureEvent.h"
#include "engine/input/PointerHandlers.h"

/// Drag and drop of its own object with one pointer. The event system decides when a press
/// has moved far enough to be a drag; from then on the object follows the pointer on its own
/// plane (it keeps the offset at which it was grabbed and its z) until the pointer lifts.
/// Started, updated and ended are raised in that order, each drag once started and once ended;
/// a second pointer is ignored while one drags. Disabling the gesture or its object forgets the
/// drag without raising ended.
class DragDropGesture : public Component,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  GestureEvent<DragDropGesture&> dragStarted;
  GestureEvent<DragDropGesture&> dragUpdated;
  GestureEvent<DragDropGesture&> dragEnded;

  bool IsDragging() const { return pointerId.has_value(); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnDisable() override;

 private:
  bool Owns(const PointerEventData& data) const;
  void Follow(const PointerEventData& data);

  std::optional<int> pointerId;
  Vector2 grabOffset;  // object position minus the press point, fixed for the drag
};
