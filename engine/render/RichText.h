#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// A stretch of text in one style. Unset colour and size mean the text component's own.
struct TextRun {
  std::u32string text;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

/// Splits rich text into runs. Understood tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>
/// and the other colour names, <size=N>, <b>, <i>, each closed by its </…> tag and nestable.
/// A tag that is unknown, malformed, or not closed in order is kept as plain text.
std::vector<TextRun> ParseRichText(std::string_view utf8);
/// The whole text as one run, tags and all.
std::vector<TextRun> PlainTextRuns(std::string_view utf8);
