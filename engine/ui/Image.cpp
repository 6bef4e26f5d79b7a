/*
 * Draws an image as a plain rectangle, a whole picture, a sliced one or a partly filled one. Draw
 * resolves the active sprite to a texture id, reusing the cached one while path and grey state
 * stay the same, then branches on the type. Sprite pixels become canvas units through the sprite's
 * pixels per unit, against a reference of 100.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"

namespace {

// Canvas units per sprite pixel: a sprite of 100 pixels per unit draws a pixel as one unit.
constexpr float kReferencePixelsPerUnit = 100;

// Centres the largest rectangle of the given aspect in the box: for aspect 1 a 200 x 100 box gives
// 100 x 100, moved right by 50. An aspect or box that is not positive gives the box back
// unchanged.
Rect FitKeepingAspect(Rect box, float aspect) {
  if (aspect <= 0 || box.width <= 0 || box.height <= 0) return box;
  if (box.width / box.height > aspect) {
    const float w = box.height * aspect;
    return {box.x + (box.width - w) / 2, box.y, w, box.height};
  }
  const float h = box.width / aspect;
  return {box.x, box.y + (box.height - h) / 2, box.width, h};
}

}  // namespace

void Image::SetNativeSize() {
  const Sprite& shown = activeSprite();
  if (!shown) return;
  const SpriteInfo& info = Engine::Get().Subsystem<TextureCache>().Info(shown);
  const float ppu = info.options.pixelsPerUnit > 0 ? info.options.pixelsPerUnit : kReferencePixelsPerUnit;
  // At 200 pixels per unit k is 0.5, so a sprite 64 pixels wide becomes 32 units wide.
  const float k = kReferencePixelsPerUnit / ppu;
  rectTransform().SetSize({static_cast<float>(info.width) * k, static_cast<float>(info.height) * k});
}

void Image::Draw(const Affine2D& localToScreen, DrawContext& context) {
  const Sprite& shown = activeSprite();
  if (cachedPath != shown.path || cachedGrey != grey) {
    cachedPath = shown.path;
    cachedGrey = grey;
    cachedId = shown ? context.textures.Id(shown.path) : kWhiteTexture;
    // The plain white texture needs no grey copy, as DrawnColor already greys the colour.
    if (grey && cachedId != kWhiteTexture) cachedId = context.textures.GreyId(cachedId);
  }
  Rect local = rectTransform().rect();
  if (cachedId == kWhiteTexture) {
    AppendQuad(context.list, localToScreen, kWhiteTexture, local, {0, 0, 1, 1}, DrawnColor());
    return;
  }
  const SpriteInfo& info = context.textures.Info(cachedId);
  switch (type) {
    case ImageType::Sliced: {
      const float ppu = info.options.pixelsPerUnit > 0 ? info.options.pixelsPerUnit : kReferencePixelsPerUnit;
      AppendSliced(context.list, localToScreen, cachedId, info, local, kReferencePixelsPerUnit / ppu, DrawnColor());
      return;
    }
    case ImageType::Filled:
      DrawFilled(localToScreen, context, cachedId, local);
      return;
    case ImageType::Simple:
      if (preserveAspect && info.height > 0) local = FitKeepingAspect(local, static_cast<float>(info.width) / static_cast<float>(info.height));
      AppendQuad(context.list, localToScreen, cachedId, local, {0, 0, 1, 1}, DrawnColor());
      return;
  }
}

void Image::DrawFilled(const Affine2D& localToScreen, DrawContext& context, TextureId texture, Rect local) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  // Rectangle and texture area are cut by the same fraction, so the picture is cropped, not
  // squeezed. With fillOrigin 1, a quarter of a 200-unit width leaves 50 units starting 150
  // further right, with u from 0.75 to 1.
  Rect uv{0, 0, 1, 1};
  if (fillMethod == FillMethod::Horizontal) {
    const float w = local.width * amount;
    if (fillOrigin == 1) {
      local.x += local.width - w;
      uv.x = 1 - amount;
    }
    local.width = w;
    uv.width = amount;
  } else {
    const float h = local.height * amount;
    if (fillOrigin == 1) {
      local.y += local.height - h;
    } else {
      uv.y = 1 - amount;  // v runs down from the top: the bottom part of the picture
    }
    local.height = h;
    uv.height = amount;
  }
  AppendQuad(context.list, localToScreen, texture, local, uv, DrawnColor());
}
