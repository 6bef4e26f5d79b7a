#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

/// A button: a press and release on it runs onClick, unless it is not interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};
