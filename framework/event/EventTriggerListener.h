#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class GameObject;

/// Relays the pointer and selection events of its object to callbacks set in code; callbacks
/// left unset are skipped. Get() fetches or adds the listener of an object.
class EventTriggerListener : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public ISelectHandler,
                             public IUpdateSelectedHandler {
 public:
  /// Takes the object the listener sits on.
  using VoidDelegate = std::function<void(GameObject& go)>;
  /// Takes the pointer's event data.
  using VoidDelegateEvent = std::function<void(PointerEventData& data)>;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  VoidDelegateEvent onDownEvent;  ///< after onDown
  VoidDelegateEvent onUpEvent;    ///< after onUp

  /// The listener on `go`, added when it has none; none for no object.
  static EventTriggerListener* Get(GameObject* go);

  void OnPointerClick(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override;
  void OnUpdateSelected() override;

 private:
  void Relay(const VoidDelegate& callback);
};
