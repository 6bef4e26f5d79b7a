#include "engine/render/TextMesh.h"

#include "engine/render/DrawContext.h"
#include "engine/render/QuadBuilder.h"

void TextMesh::Draw(const Affine2D& worldToScreen, DrawContext& context) {
  if (text.empty()) return;
  TextLayoutSettings settings;
  settings.fontSize = fontSize;
  settings.lineSpacing = lineSpacing;
  settings.alignment = anchor;
  settings.wrap = false;
  const TextLayoutResult& layout = cache.Get(text, richText, settings, Rect{}, context.metrics, context.metricsRevision);
  const float unitsPerFontPixel = characterSize / 10;
  const Affine2D toScreen =
      Affine2D::Scale(unitsPerFontPixel, unitsPerFontPixel).Then(LocalToWorld(transform())).Then(worldToScreen);
  AppendGlyphs(context.list, toScreen, layout, color);
}
