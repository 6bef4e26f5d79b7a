#pragma once

/// How wide characters are and how tall lines are, at a font size in any unit (results come in
/// the same unit). Layout asks this; the window backend installs the real font's metrics.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codepoint, float size) = 0;
  virtual float LineHeight(float size) = 0;
  /// Height of the tallest letters above the baseline.
  virtual float Ascent(float size) = 0;
};

/// Fixed proportions close to the game's CJK font, for headless runs without a font file:
/// wide (CJK) characters one em, spaces 0.27 em, anything else 0.55 em.
class ApproximateFontMetrics final : public FontMetrics {
 public:
  float Advance(char32_t codepoint, float size) override;
  float LineHeight(float size) override { return 1.19f * size; }
  float Ascent(float size) override { return 0.94f * size; }
};

/// East Asian wide and full-width characters: they take a full em and a line may break on
/// either side of them.
bool IsWideCharacter(char32_t codepoint);
