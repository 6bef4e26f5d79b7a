#include "engine/render/TextMesh.h"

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
  settings.lineAtEachSpace = lineAtEachSpace;
  const TextLayoutResult* layout = &cache.Get(text, richText, settings, Rect{}, metrics, metricsRevision);
  float unitsPerFontPixel = characterSize / 10;
  float lift = 0;  // font pixels the block rises so that its last line sits where one line would
  const bool tooWide = maxWidth > 0 && layout->width * unitsPerFontPixel > maxWidth;
  if (tooWide && !lineAtEachSpace && maxWidth < minFit * layout->width * unitsPerFontPixel &&
      text.find(' ') != std::string::npos) {
    settings.wrap = true;
    const float boxWidth = maxWidth / unitsPerFontPixel;
    const float singleHeight = layout->height;
    layout = &wrappedCache.Get(text, richText, settings, Rect{-boxWidth / 2, 0, boxWidth, 0}, metrics,
                               metricsRevision);
    lift = (layout->height - singleHeight) / 2;
  }
  // Short labels stay large while long ones shrink into the same space.
  if (maxWidth > 0 && layout->width * unitsPerFontPixel > maxWidth) unitsPerFontPixel = maxWidth / layout->width;
  const Affine2D toScreen = Affine2D::Translate(0, lift)
                                .Then(Affine2D::Scale(unitsPerFontPixel, unitsPerFontPixel))
                                .Then(LocalToWorld(transform()))
                                .Then(worldToScreen);
  return {layout, toScreen};
}

void TextMesh::Draw(const Affine2D& worldToScreen, DrawContext& context) {
  if (text.empty()) return;
  const auto [layout, toScreen] = Place(worldToScreen, context.metrics, context.metricsRevision);
  if (shadowColor.a > 0) {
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
  const Rect local = DrawnBounds(*layout, metrics);
  if (local.width <= 0 && local.height <= 0) return {};
  return toScreen.ApplyToRect(local);
}
