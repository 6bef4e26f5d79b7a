#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "shell/promo/AdsPanelData.h"
#include "uikit/BasePanelUI.h"

class Button;
class Image;
class Text;

/// The full-screen promotion carousel: one picture at a time, left and right step through the
/// entries (wrapping at both ends), the free-play button acts on the shown entry and closes the
/// panel for good.
class AdsPanel : public BasePanelUI {
 public:
  /// The panel's objects, hidden; the interface builds it under its canvas.
  static Template MakeTemplate();

  Button* leftButton = nullptr;
  Button* rightButton = nullptr;
  Button* freePlayButton = nullptr;
  Text* freeButtonText = nullptr;
  Image* background = nullptr;
  std::vector<AdsPanelData> data;  ///< the entries; the carousel's defaults when left empty
  int curIndex = 0;

  /// The base wiring, then the three buttons; an empty entry list takes the carousel's defaults.
  void BtnEvent() override;

  /// With at least one entry: shows the panel on a random entry.
  void ShowAds();
  using BasePanelUI::Show;
  /// Shows entry k; nothing for an index outside the entries.
  void Show(int k);

 private:
  void Step(int by);
  void OnFreePlay();
};
