#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class RectTransform;

/// The root of an interface drawn over the world in screen space. Each frame the canvas fits
/// itself to the screen: its object's position is the screen centre and its scale the scale
/// factor (from a CanvasScaler on the same object, else `scaleFactor`), so its rectangle is the
/// screen in canvas units and world positions below it are screen pixels. Canvases draw in
/// sortingOrder, then creation order; inside one, in hierarchy order (children over parents,
/// later siblings over earlier ones). A canvas belongs on a root object. It fits itself when it
/// wakes and at the start of every frame.
class Canvas final : public Component {
 public:
  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;
  float scaleFactor = 1;  ///< used when there is no CanvasScaler

  /// The scale factor in effect since the last fit.
  float appliedScaleFactor() const { return appliedScale; }
  /// Fits the canvas to a screen of that many pixels; true when anything changed.
  bool Fit(int screenWidth, int screenHeight);
  /// Fits every canvas to the screen now, for code that reads interface positions before the
  /// next frame (after changing a scaler, say).
  static void ForceUpdateCanvases();

  void Awake() override;
  RectTransform& rectTransform();

  uint64_t creationIndex() const { return creation; }
  void SetCreationIndex(uint64_t index) { creation = index; }

 private:
  float appliedScale = 1;
  uint64_t creation = 0;
};
