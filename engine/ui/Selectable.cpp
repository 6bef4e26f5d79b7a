/*
 * Turns pointer callbacks and the interactable state into one of four looks and writes it to
 * targetGraphic. The pointer handlers record two flags, and CurrentState derives the look from
 * them on demand. LateUpdate reapplies it each frame, which picks up changes to public fields such
 * as interactable or colors.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

Selectable::~Selectable() {
  // During teardown the engine or its event system may not exist, so both are checked before use.
  if (Engine::Exists() && Engine::Get().HasSubsystem<EventSystem>()) Engine::Get().Subsystem<EventSystem>().Forget(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  pointerInside = pointerDown = false;
  // Normal is forced because CurrentState can report Disabled here, which would leave the graphic
  // dimmed.
  ShowLook(State::Normal);
}

void Selectable::LateUpdate() { ApplyTransition(); }

Selectable::State Selectable::CurrentState() const {
  // The order is the priority: a press outranks hovering, so a pointer held down and moved off
  // still shows Pressed.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown) return State::Pressed;
  if (pointerInside) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyTransition() { ShowLook(CurrentState()); }

void Selectable::ShowLook(State state) {
  if (!targetGraphic) return;
  const bool tint = transition == SelectionTransition::ColorTint;
  switch (state) {
    case State::Normal: targetGraphic->tint = tint ? colors.normalColor : Color{}; break;
    case State::Highlighted: targetGraphic->tint = tint ? colors.highlightedColor : Color{}; break;
    case State::Pressed: targetGraphic->tint = tint ? colors.pressedColor : Color{}; break;
    case State::Disabled: targetGraphic->tint = tint ? colors.disabledColor : Color{}; break;
  }
  auto* image = dynamic_cast<Image*>(targetGraphic);
  if (!image) return;
  // Drops a picture left over from an earlier SpriteSwap.
  if (transition != SelectionTransition::SpriteSwap) {
    image->overrideSprite = {};
    return;
  }
  switch (state) {
    case State::Normal: image->overrideSprite = {}; break;
    case State::Highlighted: image->overrideSprite = spriteState.highlightedSprite; break;
    case State::Pressed: image->overrideSprite = spriteState.pressedSprite; break;
    case State::Disabled: image->overrideSprite = spriteState.disabledSprite; break;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown = true;
  Engine::Get().Subsystem<EventSystem>().SetSelectedGameObject(&gameObject());
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Not guarded by IsInteractable, so a press still ends if the widget became non-interactable
  // meanwhile.
  pointerDown = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside = false;
  ApplyTransition();
}
