#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "uikit/BasePanelV2.h"
#include "uikit/RowGrid.h"

class BotsMainPanelItem;
class BotsPanelItem;
class RectTransform;

/// The bots pop-up: one row per bot of the data manager's list, each with its indicator in
/// the main screen's strip. The rows are made when the panel starts, before it is ever opened,
/// so the indicators show running bots from the start of the game; the game loop's tick counts
/// the bots down and the panel shows what changed.
class BMBotsPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  static constexpr float kMainItemSpacing = 14;  ///< gap between two shown indicators, canvas units

  Template itemPrefab;                 ///< the row
  RectTransform* gridTsf = nullptr;    ///< receives the rows
  RowGrid rowGrid;  ///< where each row goes in it, set by the builder for the screen
  std::vector<BotsPanelItem*> itemList;
  Template mainItemPrefab;               ///< the indicator
  RectTransform* mainGridTsf = nullptr;  ///< receives the indicators, left to right
  std::vector<BotsMainPanelItem*> mainItemList;

  /// The base start, the 0.3 s opening and closing, then the rows and indicators at once.
  void Init() override;
  /// Both close buttons play the click sound and hide the panel.
  void BtnEvent() override;
  /// Opens the panel and binds the rows again, which resynchronises them with the clock.
  void Show() override;
  /// Makes the rows still missing and binds row i to bot i, in list order.
  void UpdateBotsItemList();
  void RefreshTexts() override;
  /// After each game tick, whether the panel is open or not: every row, in list order, shows
  /// what the tick changed. Rows still missing (a tick before the panel started) are made first.
  void UpdateBotsState();
  /// A new indicator in the strip; none without a template or a strip.
  BotsMainPanelItem* CreateMainItem();
  /// Keeps the indicators of the running bots side by side from the strip's left edge.
  void LateUpdate() override;
};
