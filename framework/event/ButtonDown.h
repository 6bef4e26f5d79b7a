#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "framework/event/VoidEvent.h"

/// A button that tells the scene of every press, and marks the first press after a release
/// with isButtonDown for the frame of that press.
class ButtonDown : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  VoidEvent onButtonDown;     ///< on every press
  bool isButtonDown = false;  ///< true during the frame of a press that followed a release
  bool isButtonUp = true;     ///< true from a release until the next press

  /// Sets up the end-of-frame calls before the first press: the engine's frame loop must not
  /// gain a system while it runs one.
  void Awake() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 private:
  std::shared_ptr<const int> lifeToken = std::make_shared<const int>(0);  // ends the end-of-frame call with us
};
