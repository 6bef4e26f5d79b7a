/*
 * Moves an object with the one pointer that grabbed it. Begin stores that pointer's id and the
 * grab offset, and drag and end each reposition the object before raising their event. The stored
 * id doubles as the dragging flag.
 */
#include "engine/gesture/DragDropGesture.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"

void DragDropGesture::OnBeginDrag(PointerEventData& data) {
  if (pointerId || !isActiveAndEnabled()) return;
  pointerId = data.pointerId;
  const Vector3 here = transform().position();
  grabOffset = {here.x - data.pressWorldPosition.x, here.y - data.pressWorldPosition.y};
  Follow(data);
  dragStarted.Raise(*this);
}

void DragDropGesture::OnDrag(PointerEventData& data) {
  if (!Owns(data) || !isActiveAndEnabled()) return;
  Follow(data);
  dragUpdated.Raise(*this);
}

void DragDropGesture::OnEndDrag(PointerEventData& data) {
  if (!Owns(data) || !isActiveAndEnabled()) return;
  Follow(data);
  // Cleared before the event, so a listener already sees IsDragging() as false.
  pointerId.reset();
  dragEnded.Raise(*this);
}

bool DragDropGesture::Owns(const PointerEventData& data) const {
  return pointerId && *pointerId == data.pointerId;
}

void DragDropGesture::OnDisable() { pointerId.reset(); }

void DragDropGesture::Follow(const PointerEventData& data) {
  const float z = transform().position().z;
  transform().SetPosition({data.worldPosition.x + grabOffset.x, data.worldPosition.y + grabOffset.y, z});
}
