#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/Text.h"

/// A text in which phrases can be tapped: each registered phrase's first occurrence in the
/// text is drawn in its colour and, when tapped, runs its callback with the phrase. The
/// regions follow the text: they are rebuilt whenever it changes.
class PrivacyHyperText : public Text, public IPointerClickHandler {
 public:
  using ClickCallback = std::function<void(const std::string&)>;

  /// One registered phrase.
  struct Entry {
    std::string ClickStr;
    ::Color Color;
    ClickCallback Callback;
  };
  std::vector<Entry> entries;

  PrivacyHyperText() { raycastTarget = true; }

  /// Registers `clickStr`, drawn in the text's own colour. An empty phrase or a missing
  /// callback is ignored.
  void OnClick(const std::string& clickStr, ClickCallback onClick);
  void OnClick(const std::string& clickStr, ::Color linkColor, ClickCallback onClick);

  /// Clears the tappable regions; the registered phrases stay and come back with AddListeners.
  void RemoveListeners();
  /// Makes the first occurrence of every registered phrase in the current text tappable.
  void AddListeners();

  /// Runs the callback of the region under `localPosition` (the object's local units); false
  /// when no region is there.
  bool ClickAt(Vector2 localPosition);

  void Draw(const Affine2D& localToScreen, DrawContext& context) override;
  bool Raycast(Vector2 screenPosition, const Affine2D& localToScreen) override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  /// One tappable range of visible characters.
  struct Region {
    size_t start = 0;
    size_t length = 0;
    size_t entry = 0;  ///< index into entries
  };

  /// Rebuilds the regions when the text or the phrases changed since the last build.
  void RefreshRegions();
  const Region* RegionAt(size_t character) const;

  std::vector<Region> regions;
  std::string builtFor;       // the text the regions were built for
  size_t builtEntries = 0;    // entries.size() at that build
  bool built = false;
  Affine2D lastToScreen;      // from the latest hit test, to read where a click landed
};
