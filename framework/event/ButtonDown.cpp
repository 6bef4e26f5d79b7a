/*
 * Turns pointer presses into an event and two flags, lowering isButtonDown through a queued
 * end-of-frame call.
 */
#include "framework/event/ButtonDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/event/FrameEndCalls.h"

void ButtonDown::Awake() { Engine::Get().Subsystem<FrameEndCalls>(); }

void ButtonDown::OnPointerDown(PointerEventData&) {
  Log::Debug("OnPointerDown");
  // A second press with no release in between only raises the event; the flags stay as they are.
  if (isButtonUp) {
    isButtonDown = true;
    isButtonUp = false;
    Engine::Get().Subsystem<FrameEndCalls>().Add(lifeToken, [this] { isButtonDown = false; });
  }
  onButtonDown.Invoke();
}

void ButtonDown::OnPointerUp(PointerEventData&) {
  isButtonDown = false;
  isButtonUp = true;
}
