#include "engine/gesture/DragDropGesture.h"

#include "engine/core/GameObject.h"

void DragDropGesture::PointerDown(const GesturePointer& pointer) {
  if (pointerId || !isActiveAndEnabled()) return;
  pointerId = pointer.id;
  pressScreen = pointer.screenPosition;
  const Vector3 here = transform().position();
  grabOffset = {here.x - pointer.worldPosition.x, here.y - pointer.worldPosition.y, 0};
  dragging = false;
}

void DragDropGesture::PointerMove(const GesturePointer& pointer) {
  if (!Owns(pointer) || !isActiveAndEnabled()) return;
  if (!dragging) {
    if ((pointer.screenPosition - pressScreen).Length() < startDistance) return;
    dragging = true;
    Follow(pointer);
    dragStarted.Raise(*this);
    return;
  }
  Follow(pointer);
  dragUpdated.Raise(*this);
}

void DragDropGesture::PointerUp(const GesturePointer& pointer) {
  if (!Owns(pointer)) return;
  const bool wasDragging = dragging && isActiveAndEnabled();
  if (wasDragging) Follow(pointer);
  Reset();
  if (wasDragging) dragEnded.Raise(*this);
}

void DragDropGesture::OnDisable() { Reset(); }

void DragDropGesture::Follow(const GesturePointer& pointer) {
  const float z = transform().position().z;
  transform().SetPosition({pointer.worldPosition.x + grabOffset.x, pointer.worldPosition.y + grabOffset.y, z});
}

void DragDropGesture::Reset() {
  pointerId.reset();
  dragging = false;
}
