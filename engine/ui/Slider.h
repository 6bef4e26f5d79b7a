#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between minValue and maxValue shown by a fill rectangle (its anchors stretch to the
/// value) and a handle (anchored at the value), set in code or by pressing and dragging along
/// the fill's parent rectangle (the slider's own when there is no fill). Values are clamped to
/// the range (a NaN becomes minValue) and rounded with wholeNumbers.
class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  UIEvent<float> onValueChanged;  ///< after a change by SetValue or the pointer

  float value() const { return Clamp(currentValue); }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// Where the value sits in the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float Clamp(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(Vector2 screenPosition);
  void UpdateVisuals();

  float currentValue = 0;
};
