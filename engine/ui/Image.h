#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

/// A picture filling its rectangle, tinted by its colour; without a sprite it is a plain
/// rectangle of its colour. Sliced pictures keep their border pixels at one canvas unit each;
/// filled pictures show fillAmount of themselves from the left (or bottom; the right or top with
/// fillOrigin 1).
class Image : public Graphic {
 public:
  Sprite sprite;
  Sprite overrideSprite;  ///< shown in place of `sprite` while set (button sprite swaps)
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  ///< simple pictures fit inside the rectangle, keeping their shape
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;

  const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  /// Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();
  void Draw(const Affine2D& localToScreen, DrawContext& context) override;

 private:
  void DrawFilled(const Affine2D& localToScreen, DrawContext& context, TextureId texture, Rect local);

  std::string cachedPath;
  TextureId cachedId = kWhiteTexture;
  bool cachedGrey = false;
};
