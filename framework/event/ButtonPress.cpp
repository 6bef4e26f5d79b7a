#include "framework/event/ButtonPress.h"

#include "engine/core/Engine.h"
#include "framework/event/FrameEndCalls.h"

void ButtonPress::Awake() { Engine::Get().Subsystem<FrameEndCalls>(); }

void ButtonPress::OnPointerDown(PointerEventData&) {
  isDown = true;
  isPress = true;
  Engine::Get().Subsystem<FrameEndCalls>().Add(lifeToken, [this] { isDown = false; });
  OnDownEvent.Invoke();
}

void ButtonPress::OnPointerUp(PointerEventData&) { EndPress(); }

void ButtonPress::OnPointerExit(PointerEventData&) { EndPress(); }

// Up and exit both end a hold, and a touch that lifts sends both: the hold's end is told once.
void ButtonPress::EndPress() {
  if (!isPress) return;
  isPress = false;
  m_ExitEvent.Invoke();
}

void ButtonPress::LateUpdate() {
  if (isPress) m_voidEvent.Invoke();
}
