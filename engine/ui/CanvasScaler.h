#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// Sets the scale factor of the canvas on the same object. With ScaleWithScreenSize the canvas
/// keeps the reference resolution in canvas units: matchWidthOrHeight blends (in log space)
/// between fitting the reference width (0) and the reference height (1); Expand keeps all of the
/// reference visible, Shrink fills the screen with it. Changes apply at the next frame, or at
/// once with Canvas::ForceUpdateCanvases().
class CanvasScaler final : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  ///< the factor in ConstantPixelSize mode

  /// Canvas scale for a screen of that many pixels.
  float ScaleFactorFor(int screenWidth, int screenHeight) const;
  /// Refits the canvas on the same object as soon as the scaler is there.
  void Awake() override;
};
