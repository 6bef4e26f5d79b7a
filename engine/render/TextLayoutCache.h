#pragma once
#include <string>

#include "engine/render/TextLayout.h"

class FontMetrics;

/// Keeps a text's layout until the text, its settings, its box or the font metrics change, so
/// that drawing a text that stays the same costs no layout.
class TextLayoutCache {
 public:
  const TextLayoutResult& Get(const std::string& text, bool richText, const TextLayoutSettings& settings, Rect box,
                              FontMetrics& metrics, unsigned metricsRevision);

 private:
  struct Key {
    std::string text;
    bool richText = false;
    TextLayoutSettings settings;
    Rect box;
    unsigned metricsRevision = 0;
  };
  static bool Same(const Key& key, const std::string& text, bool richText, const TextLayoutSettings& settings,
                   Rect box, unsigned metricsRevision);

  bool valid = false;
  Key key;
  TextLayoutResult layout;
};
