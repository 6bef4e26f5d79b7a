#pragma once
#include <string>

#include "engine/input/InputEvents.h"

struct PointerEventData;

/// Interfaces a component implements to hear pointer events on its object. The event system
/// finds the object under the pointer (interface first, then world objects with a PointerArea)
/// and delivers each event to the nearest object, from the hit object up through its parents,
/// that has an active handler of that kind.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// Sent to the object that took the press, wherever the pointer is when it lifts.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// A press and release on the same object with no drag between them.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

/// A drag begins once a pressed pointer has moved dragThreshold pixels.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// Every move of a pointer dragging this object (the object a drag handler was found on).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// The object became the selected one (it receives typed text and keys).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

/// Once a frame while the object is selected.
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

/// Typed text, input method composition and editing keys, sent to the selected object.
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& committed) = 0;
  virtual void OnTextComposition(const std::string& composition, int cursor) = 0;
  virtual void OnKey(Key key) = 0;
  /// While true the window shows the on-screen keyboard and input method.
  virtual bool WantsTextInput() const = 0;
};
