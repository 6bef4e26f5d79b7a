#pragma once
#include "engine/core/Component.h"

class CanvasScaler;
class RectTransform;

/// Chooses, when the interface canvas starts, whether it keeps the reference width or the
/// reference height: screens longer than ScreenMiddleRate keep the extent across their short
/// side, squarer ones along their long side. A square screen keeps the configured match.
class UICanvasScaler : public Component {
 public:
  float ScreenMiddleRate = 1.778f;
  CanvasScaler* canvasScaler = nullptr;           ///< the scaler on the same object
  RectTransform* canvasRectTransform = nullptr;   ///< the canvas's rectangle

  void Start() override;
  void SetCanvasScaler();
  /// The canvas rectangle's size in canvas units; 0 without one.
  float CanvasWidth() const;
  float CanvasHeight() const;
};
