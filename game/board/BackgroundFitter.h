#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;
class RectTransform;

/// Sizes a full-screen interface picture when it starts: on a landscape canvas it covers the
/// canvas (full height when the picture is relatively wider, else full width from the top
/// edge); on a portrait or square canvas it spans the width, centred, at its own aspect.
class BackgroundFitter : public Component {
 public:
  RectTransform* m_painting = nullptr;     ///< the picture's own rectangle
  /// The root canvas's rectangle; the interface sets it, else the object named "UIRootCanvas".
  RectTransform* m_uiCanvasRect = nullptr;
  Image* m_image = nullptr;

  void Awake() override;
  void Start() override;
  /// Shows `_sprite` (none: keeps the picture) and refits; does nothing until image, picture
  /// and canvas rectangles are all known.
  void SetImageSize(const Sprite& _sprite = {});
};
