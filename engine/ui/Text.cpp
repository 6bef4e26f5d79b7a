/*
 * Lays out a string in its rectangle and appends the glyphs to the draw list. Settings gathers the
 * public fields into one struct. Layout and Draw go through the cache, while the preferred sizes
 * are laid out anew on each call with altered settings and leave the cached layout alone.
 */
#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontSystem.h"
#include "engine/render/QuadBuilder.h"
#include "engine/ui/RectTransform.h"

TextLayoutSettings Text::Settings() const {
  TextLayoutSettings settings;
  settings.fontSize = fontSize;
  settings.lineSpacing = lineSpacing;
  settings.alignment = alignment;
  settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  settings.minFontSize = resizeTextForBestFit ? resizeTextMinSize : 0;
  return settings;
}

const TextLayoutResult& Text::Layout(FontMetrics& metrics, unsigned revision) {
  // Text, settings, rectangle and font revision are handed over on every call, so changing a
  // public field needs no dirty flag here.
  return cache.Get(text, supportRichText, Settings(), rectTransform().rect(), metrics, revision);
}

const TextLayoutResult& Text::Layout() {
  FontSystem& fonts = Engine::Get().Subsystem<FontSystem>();
  return Layout(fonts.Metrics(), fonts.revision());
}

float Text::preferredWidth() {
  TextLayoutSettings settings = Settings();
  settings.wrap = false;
  settings.truncate = false;
  settings.minFontSize = 0;
  FontSystem& fonts = Engine::Get().Subsystem<FontSystem>();
  const auto runs = supportRichText ? ParseRichText(text) : PlainTextRuns(text);
  // With wrapping, truncation and best fit off, an empty rectangle will do.
  return LayoutText(runs, settings, Rect{}, fonts.Metrics()).width;
}

float Text::preferredHeight() {
  TextLayoutSettings settings = Settings();
  // Wrapping stays as set, but lines below the bottom must count towards the height.
  settings.truncate = false;
  settings.minFontSize = 0;
  FontSystem& fonts = Engine::Get().Subsystem<FontSystem>();
  const auto runs = supportRichText ? ParseRichText(text) : PlainTextRuns(text);
  return LayoutText(runs, settings, rectTransform().rect(), fonts.Metrics()).height;
}

void Text::Draw(const Affine2D& localToScreen, DrawContext& context) {
  if (text.empty()) return;
  const TextLayoutResult& layout = Layout(context.metrics, context.metricsRevision);
  if (grey) AppendGreyGlyphs(context.list, localToScreen, layout, DrawnColor());
  else AppendGlyphs(context.list, localToScreen, layout, DrawnColor());
}
