/*
 * Keeps a number within a range, maps it to a 0..1 fraction and places the fill and handle through
 * their anchors. Code and pointer input both end in Set, which clamps, updates the visuals and
 * then notifies if the value changed. The range fields are public and may change at any time, so
 * value() clamps on every read and LateUpdate refreshes the visuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/RectTransform.h"

float Slider::Clamp(float value) const {
  // std::clamp needs low <= high, so a reversed range is put in order first.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  // NaN compares false with everything and would pass through std::clamp.
  if (std::isnan(value)) return low;
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also works for a reversed range: min 10, max 0 and value 8 give -2 / -10 = 0.2.
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  if (std::isnan(normalized)) normalized = 0;
  SetValue(Lerp(minValue, maxValue, std::clamp(normalized, 0.0f, 1.0f)));
}

void Slider::Set(float value, bool notify) {
  // Read through value(), so a stored 8 whose maxValue has dropped to 5 counts as 5, and setting 5
  // notifies nobody.
  const float previous = this->value();
  currentValue = Clamp(value);
  UpdateVisuals();
  if (notify && currentValue != previous) onValueChanged.Invoke(currentValue);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vector2 screenPosition) {
  Transform* parent = fillRect ? fillRect->transform().parent() : nullptr;
  RectTransform* track = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!track) track = &RectTransform::Of(gameObject());
  const auto toLocal = LocalToWorld(track->transform()).Inverse();
  const Rect area = track->rect();
  // A transform that cannot be inverted or an empty track leaves the value as it is.
  if (!toLocal || area.width <= 0 || area.height <= 0) return;
  const Vector2 p = toLocal->Apply(screenPosition);
  // On a track from -100 and 200 wide, local x 50 gives 150 / 200 = 0.75, or 0.25 for RightToLeft.
  const float alongX = (p.x - area.x) / area.width, alongY = (p.y - area.y) / area.height;
  switch (direction) {
    case SliderDirection::LeftToRight: SetNormalizedValue(alongX); break;
    case SliderDirection::RightToLeft: SetNormalizedValue(1 - alongX); break;
    case SliderDirection::BottomToTop: SetNormalizedValue(alongY); break;
    case SliderDirection::TopToBottom: SetNormalizedValue(1 - alongY); break;
  }
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  // Starts from a full fill, and each direction moves one edge: RightToLeft at 0.3 fills 0.7 to 1
  // with the handle at 0.7.
  Vector2 fillMin{0, 0}, fillMax{1, 1}, handle{n, 0};
  switch (direction) {
    case SliderDirection::LeftToRight: fillMax.x = n; break;
    case SliderDirection::RightToLeft: fillMin.x = 1 - n; handle.x = 1 - n; break;
    case SliderDirection::BottomToTop: fillMax.y = n; handle = {0, n}; break;
    case SliderDirection::TopToBottom: fillMin.y = 1 - n; handle = {0, 1 - n}; break;
  }
  const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  // SetAnchors lays out the whole subtree and this runs every frame, so unchanged anchors are
  // skipped.
  if (fillRect && (fillRect->anchorMin() != fillMin || fillRect->anchorMax() != fillMax)) fillRect->SetAnchors(fillMin, fillMax);
  if (handleRect) {
    const Vector2 handleMax = horizontal ? Vector2{handle.x, 1} : Vector2{1, handle.y};
    if (handleRect->anchorMin() != handle || handleRect->anchorMax() != handleMax) handleRect->SetAnchors(handle, handleMax);
  }
}
