/*
 * Draws a label by laying it out in font pixels, fitting it to an optional width and appending its
 * glyphs, shadow first, to the draw list.
 */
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
  const TextLayoutResult* layout =
      &cache.Get(text, richText, settings, Rect{}, context.metrics, context.metricsRevision);
  float unitsPerFontPixel = characterSize / 10;
  float lift = 0;  // font pixels the block rises so that its last line sits where one line would
  const bool tooWide = maxWidth > 0 && layout->width * unitsPerFontPixel > maxWidth;
  if (tooWide && maxWidth < minFit * layout->width * unitsPerFontPixel && text.find(' ') != std::string::npos) {
    settings.wrap = true;
    const float boxWidth = maxWidth / unitsPerFontPixel;
    const float singleHeight = layout->height;
    layout = &wrappedCache.Get(text, richText, settings, Rect{-boxWidth / 2, 0, boxWidth, 0}, context.metrics,
                               context.metricsRevision);
    // For a vertically centred block that grows from 40 to 80 high, this gives 20.
    lift = (layout->height - singleHeight) / 2;
  }
  // Short labels stay large while long ones shrink into the same space.
  if (maxWidth > 0 && layout->width * unitsPerFontPixel > maxWidth) unitsPerFontPixel = maxWidth / layout->width;
  // The lift is in font pixels, so it must come before the scale.
  const Affine2D toScreen = Affine2D::Translate(0, lift)
                                .Then(Affine2D::Scale(unitsPerFontPixel, unitsPerFontPixel))
                                .Then(LocalToWorld(transform()))
                                .Then(worldToScreen);
  if (shadowColor.a > 0) {
    // The offset is applied ahead of toScreen, so it shrinks and turns with the text: 0.06 at size
    // 40 is 2.4 font pixels.
    const Affine2D shadowToScreen =
        Affine2D::Translate(shadowOffset.x * fontSize, shadowOffset.y * fontSize).Then(toScreen);
    Color shadow = shadowColor;
    shadow.a *= color.a;
    AppendGlyphsInColor(context.list, shadowToScreen, *layout, shadow);
  }
  AppendGlyphs(context.list, toScreen, *layout, color);
}
