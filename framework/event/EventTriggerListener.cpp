/*
 * Passes each engine event to the callback slot of its kind, handing over the object it sits on;
 * pointer down and up then also give the event data to a second slot.
 */
#include "framework/event/EventTriggerListener.h"

#include "engine/core/GameObject.h"

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
  if (!go) return nullptr;
  // Callers that ask for the same object share one listener, so a later assignment to a slot
  // replaces the earlier one.
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  return &go->AddComponent<EventTriggerListener>();
}

// A copy runs, so a callback may replace itself.
void EventTriggerListener::Relay(const VoidDelegate& callback) {
  if (VoidDelegate call = callback) call(gameObject());
}

void EventTriggerListener::OnPointerClick(PointerEventData&) { Relay(onClick); }

void EventTriggerListener::OnPointerDown(PointerEventData& data) {
  Relay(onDown);
  // Copied before the call for the same reason as in Relay.
  if (VoidDelegateEvent call = onDownEvent) call(data);
}

void EventTriggerListener::OnPointerUp(PointerEventData& data) {
  Relay(onUp);
  if (VoidDelegateEvent call = onUpEvent) call(data);
}

void EventTriggerListener::OnPointerEnter(PointerEventData&) { Relay(onEnter); }

void EventTriggerListener::OnPointerExit(PointerEventData&) { Relay(onExit); }

void EventTriggerListener::OnSelect() { Relay(onSelect); }

void EventTriggerListener::OnUpdateSelected() { Relay(onUpdateSelect); }
