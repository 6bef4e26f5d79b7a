/*
 * Runs onClick when a pointer click arrives while the button is interactable.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}
