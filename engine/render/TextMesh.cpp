/*
 * Lays text out in font units, then maps it to the screen with one transform that drawing and
 * bounds share, so both agree. Place supplies that pair; its layout pointer refers to the cached
 * result, so use it before the next Place call. Copies are appended shadow first, then outline,
 * then the text itself.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawContext.h"
#include "engine/render/QuadBuilder.h"

namespace {

// Eight copies around the text make an outline of even width on every side.
constexpr std::array<Vector2, 8> kOutlineDirections{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}}};

}  // namespace

TextMesh::Placement TextMesh::Place(const Affine2D& worldToScreen, FontMetrics& metrics, unsigned metricsRevision) {
  TextLayoutSettings settings;
  settings.fontSize = fontSize;
  settings.lineSpacing = lineSpacing;
  settings.alignment = anchor;
  settings.wrap = false;
  // The empty box sits at the origin, so the anchor lands there: a MiddleCenter block 40 high has
  // its top at 20.
  const TextLayoutResult& layout = cache.Get(text, richText, settings, Rect{}, metrics, metricsRevision);
  // Short labels stay large while long ones narrow, then shrink, into the same space.
  float across = characterSize / 10, up = across;
  const float width = layout.width * across;
  if (maxWidth > 0 && width > maxWidth) {
    // With width 10, maxWidth 6 and minSqueeze 0.8, squeeze is 0.8 and shrink 0.75: across falls
    // to 0.6, giving width 6, while up falls only to 0.75.
    const float squeeze = std::max(maxWidth / width, std::min(minSqueeze, 1.0f));
    const float shrink = std::min(maxWidth / (width * squeeze), 1.0f);
    across *= squeeze * shrink;
    up *= shrink;
  }
  const Affine2D toScreen = Affine2D::Scale(across, up).Then(LocalToWorld(transform())).Then(worldToScreen);
  return {&layout, toScreen};
}

void TextMesh::Draw(const Affine2D& worldToScreen, DrawContext& context) {
  if (text.empty()) return;
  const auto [layout, toScreen] = Place(worldToScreen, context.metrics, context.metricsRevision);
  if (shadowColor.a > 0) {
    // Offsetting before toScreen keeps the shadow in proportion when the text is squeezed or
    // shrunk.
    const Affine2D shadowToScreen =
        Affine2D::Translate(shadowOffset.x * fontSize, shadowOffset.y * fontSize).Then(toScreen);
    Color shadow = shadowColor;
    shadow.a *= color.a;
    AppendGlyphsInColor(context.list, shadowToScreen, *layout, shadow);
  }
  if (outlineColor.a > 0 && outlineWidth > 0) {
    Color outline = outlineColor;
    outline.a *= color.a;
    const float width = outlineWidth * fontSize;
    for (const Vector2 direction : kOutlineDirections) {
      const Affine2D around = Affine2D::Translate(direction.x * width, direction.y * width).Then(toScreen);
      AppendGlyphsInColor(context.list, around, *layout, outline);
    }
  }
  AppendGlyphs(context.list, toScreen, *layout, color);
}

Rect TextMesh::ScreenBounds(const Affine2D& worldToScreen, FontMetrics& metrics, unsigned metricsRevision) {
  if (text.empty()) return {};
  const auto [layout, toScreen] = Place(worldToScreen, metrics, metricsRevision);
  // Covers the characters alone; shadow and outline may reach beyond it.
  const Rect local = DrawnBounds(*layout, metrics);
  if (local.width <= 0 && local.height <= 0) return {};
  return toScreen.ApplyToRect(local);
}
