/*
 * Makes registered phrases inside a text tappable. OnClick stores a phrase and marks the regions
 * as stale; Draw and ClickAt rebuild them when needed before using them. Regions are ranges of
 * visible characters, and both users apply the same index to the layout's glyphs, so characters
 * and glyphs must stay one to one. Draw and Raycast save the transform with which OnPointerClick
 * maps a click back into local units.
 */
#include "shell/privacy/PrivacyHyperText.h"

#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontSystem.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

namespace {

/// The characters a layout places, one per glyph: the text without its tags.
std::u32string VisibleCharacters(const std::string& text, bool richText) {
  std::u32string visible;
  for (const TextRun& run : richText ? ParseRichText(text) : PlainTextRuns(text)) visible += run.text;
  return visible;
}

// Local y grows upwards, so the box runs from `below` under the baseline to `ascent` above it. The
// right edge is excluded, so two adjoining glyphs do not both claim their shared border.
bool Covers(const PlacedGlyph& glyph, Vector2 point, FontMetrics& metrics) {
  const float ascent = metrics.Ascent(glyph.size);
  const float below = metrics.LineHeight(glyph.size) - ascent;
  return point.x >= glyph.x && point.x < glyph.x + glyph.advance && point.y >= glyph.baseline - below &&
         point.y <= glyph.baseline + ascent;
}

}  // namespace

void PrivacyHyperText::OnClick(const std::string& clickStr, ClickCallback onClick) {
  // Takes the colour the text has at this moment; a later change of `color` does not reach the
  // stored entry.
  OnClick(clickStr, color, std::move(onClick));
}

void PrivacyHyperText::OnClick(const std::string& clickStr, ::Color linkColor, ClickCallback onClick) {
  if (clickStr.empty() || !onClick) return;
  entries.push_back({clickStr, linkColor, std::move(onClick)});
  built = false;
}

void PrivacyHyperText::RemoveListeners() { regions.clear(); }

void PrivacyHyperText::AddListeners() {
  const std::u32string visible = VisibleCharacters(text, supportRichText);
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::u32string phrase = DecodeUtf8(entries[i].ClickStr);
    // Searches decoded characters, not bytes, because the position is used as a glyph index: a
    // Chinese character of three UTF-8 bytes must count once. A phrase not found gets no region
    // but stays registered for a later text.
    const size_t at = visible.find(phrase);
    if (at != std::u32string::npos) regions.push_back({at, phrase.size(), i});
  }
}

void PrivacyHyperText::RefreshRegions() {
  // The count is compared as well because `entries` is public and can grow without OnClick
  // clearing `built`.
  if (built && builtFor == text && builtEntries == entries.size()) return;
  RemoveListeners();
  AddListeners();
  builtFor = text;
  builtEntries = entries.size();
  built = true;
}

const PrivacyHyperText::Region* PrivacyHyperText::RegionAt(size_t character) const {
  // Where phrases overlap, the one registered first gets the tap, since regions are stored in the
  // order of the entries.
  for (const Region& region : regions) {
    if (character >= region.start && character < region.start + region.length) return &region;
  }
  return nullptr;
}

bool PrivacyHyperText::ClickAt(Vector2 localPosition) {
  RefreshRegions();
  const TextLayoutResult& layout = Layout();
  FontMetrics& metrics = Engine::Get().Subsystem<FontSystem>().Metrics();
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const PlacedGlyph& glyph = layout.glyphs[i];
    if (!glyph.drawn || !Covers(glyph, localPosition, metrics)) continue;
    const Region* region = RegionAt(i);
    if (!region) return false;
    const Entry entry = entries[region->entry];  // the callback may change the entries
    entry.Callback(entry.ClickStr);
    return true;
  }
  return false;
}

void PrivacyHyperText::Draw(const Affine2D& localToScreen, DrawContext& context) {
  lastToScreen = localToScreen;
  if (text.empty()) return;
  RefreshRegions();
  // Works on its own copy, so the link colours set below last for this draw only.
  TextLayoutResult layout = Layout();
  for (const Region& region : regions) {
    for (size_t i = region.start; i < region.start + region.length && i < layout.glyphs.size(); ++i) {
      layout.glyphs[i].hasColor = true;
      layout.glyphs[i].color = entries[region.entry].Color;
    }
  }
  AppendGlyphs(context.list, localToScreen, layout, DrawnColor());
}

bool PrivacyHyperText::Raycast(Vector2 screenPosition, const Affine2D& localToScreen) {
  lastToScreen = localToScreen;
  return Text::Raycast(screenPosition, localToScreen);
}

void PrivacyHyperText::OnPointerClick(PointerEventData& data) {
  // A transform without an inverse, such as one scaled to zero, drops the click.
  if (const auto toLocal = lastToScreen.Inverse()) ClickAt(toLocal->Apply(data.position));
}
