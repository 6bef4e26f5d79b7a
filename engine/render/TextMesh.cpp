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
  float unitsPerFontPixel = characterSize / 10;
  // Short labels stay large while long ones shrink into the same space.
  if (maxWidth > 0 && layout.width * unitsPerFontPixel > maxWidth) unitsPerFontPixel = maxWidth / layout.width;
  const Affine2D toScreen =
      Affine2D::Scale(unitsPerFontPixel, unitsPerFontPixel).Then(LocalToWorld(transform())).Then(worldToScreen);
  if (shadowColor.a > 0) {
    const Affine2D shadowToScreen =
        Affine2D::Translate(shadowOffset.x * fontSize, shadowOffset.y * fontSize).Then(toScreen);
    Color shadow = shadowColor;
    shadow.a *= color.a;
    AppendGlyphsInColor(context.list, shadowToScreen, layout, shadow);
  }
  AppendGlyphs(context.list, toScreen, layout, color);
}
