#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "framework/event/VoidEvent.h"

/// A press-and-hold button: it tells the scene when it is pressed, every frame while it is
/// held, and when the hold ends (the pointer lifts or leaves it).
class ButtonPress : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
 public:
  VoidEvent m_voidEvent;  ///< once a frame, after the frame's updates, while held
  VoidEvent m_ExitEvent;  ///< when the hold ends
  VoidEvent OnDownEvent;  ///< when pressed

  /// True only during the frame of the press.
  bool IsDown() const { return isDown; }
  /// True from the press until the pointer lifts or leaves the button.
  bool IsPress() const { return isPress; }

  /// Sets up the end-of-frame calls before the first press: the engine's frame loop must not
  /// gain a system while it runs one.
  void Awake() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void LateUpdate() override;
  /// A disabled button hears no release, so its hold ends here.
  void OnDisable() override { EndPress(); }

 private:
  void EndPress();

  bool isDown = false;
  bool isPress = false;
  std::shared_ptr<const int> lifeToken = std::make_shared<const int>(0);  // ends the end-of-frame call with us
};
