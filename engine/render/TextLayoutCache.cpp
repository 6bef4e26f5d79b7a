/*
 * Holds one text layout together with the inputs it was made from, and lays the text out again
 * only when a request differs from them.
 */
#include "engine/render/TextLayoutCache.h"

#include "engine/render/FontMetrics.h"

bool TextLayoutCache::Same(const Key& key, const std::string& text, bool richText, const TextLayoutSettings& settings,
                           Rect box, unsigned metricsRevision) {
  const TextLayoutSettings& s = key.settings;
  // The text is compared last, so a change in one of the cheap fields is found without walking a
  // long string.
  return key.richText == richText && key.metricsRevision == metricsRevision && key.box == box &&
         s.fontSize == settings.fontSize && s.lineSpacing == settings.lineSpacing &&
         s.alignment == settings.alignment && s.wrap == settings.wrap && s.truncate == settings.truncate &&
         s.minFontSize == settings.minFontSize &&
         key.text == text;
}

const TextLayoutResult& TextLayoutCache::Get(const std::string& text, bool richText, const TextLayoutSettings& settings,
                                             Rect box, FontMetrics& metrics, unsigned metricsRevision) {
  if (valid && Same(key, text, richText, settings, box, metricsRevision)) return layout;
  key = Key{text, richText, settings, box, metricsRevision};
  layout = LayoutText(richText ? ParseRichText(text) : PlainTextRuns(text), settings, box, metrics);
  valid = true;
  // The reference is to the cache's own member, so a later Get with other inputs overwrites what
  // it shows.
  return layout;
}
