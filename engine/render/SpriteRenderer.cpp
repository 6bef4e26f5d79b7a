/*
 * Draws one sprite as a plain quad or a nine-slice and reports its size in world units. Draw
 * resolves the texture through an id cached per sprite revision, lays a local rectangle around the
 * pivot, and leaves the commands to AppendQuad or AppendSliced.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawContext.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/TextureCache.h"

namespace {

// The fallback of 100 also keeps zero out of the divisions that use this value.
float PixelsPerUnit(const SpriteInfo& info) { return info.options.pixelsPerUnit > 0 ? info.options.pixelsPerUnit : 100; }

// A simple sprite's size in world units.
Vector2 NativeSize(const SpriteInfo& info) {
  const float ppu = PixelsPerUnit(info);
  return {static_cast<float>(info.width) / ppu, static_cast<float>(info.height) / ppu};
}

// `size` widened where needed so that each side covers at least `pixels` on the screen.
Vector2 AtLeastOnScreen(Vector2 size, const Affine2D& toScreen, float pixels) {
  if (pixels <= 0) return size;
  const float acrossX = std::hypot(toScreen.a, toScreen.b), acrossY = std::hypot(toScreen.c, toScreen.d);
  // At 20 screen pixels per unit, a floor of 1 pixel raises a side of 0.02 to 0.05. An axis scaled
  // to zero is left alone, as no size would widen it.
  if (acrossX > 0) size.x = std::max(size.x, pixels / acrossX);
  if (acrossY > 0) size.y = std::max(size.y, pixels / acrossY);
  return size;
}

}  // namespace

TextureId SpriteRenderer::Texture(DrawContext& context) {
  // An id of 0 counts as unresolved and is asked for again at the next draw.
  if (cachedId == 0 || cachedRevision != sprite.revision.value()) {
    cachedRevision = sprite.revision.value();
    cachedId = context.textures.Id(sprite.path);
  }
  return cachedId;
}

Vector2 SpriteRenderer::DrawnSize() {
  if (drawMode == SpriteDrawMode::Sliced) return size;
  if (!sprite) return {0, 0};
  return NativeSize(Engine::Get().Subsystem<TextureCache>().Info(sprite));
}

void SpriteRenderer::Draw(const Affine2D& worldToScreen, DrawContext& context) {
  if (!sprite) return;
  const TextureId texture = Texture(context);
  const SpriteInfo& info = context.textures.Info(texture);
  const bool sliced = drawMode == SpriteDrawMode::Sliced;
  const Affine2D toScreen = LocalToWorld(transform()).Then(worldToScreen);
  const Vector2 drawn = sliced ? AtLeastOnScreen(size, toScreen, minScreenThickness) : NativeSize(info);
  const Vector2 pivot = info.options.pivot;
  // The pivot is a fraction of the size: 0.5 on a width of 2 puts the left edge at -1.
  const Rect local{-pivot.x * drawn.x, -pivot.y * drawn.y, drawn.x, drawn.y};
  // Slicing adds a varying number of commands, so the blend loop below starts from this count.
  const size_t first = context.list.commands.size();
  if (sliced) {
    AppendSliced(context.list, toScreen, texture, info, local, 1 / PixelsPerUnit(info), color);
  } else {
    AppendQuad(context.list, toScreen, texture, local, {0, 0, 1, 1}, color);
  }
  if (blend == BlendMode::Alpha) return;
  for (size_t i = first; i < context.list.commands.size(); ++i) context.list.commands[i].blend = blend;
}
