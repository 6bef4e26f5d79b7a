#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "uikit/BasePanelV2.h"
#include "uikit/RowGrid.h"

class BMMissionPanelItem;
class RectTransform;

/// The mission pop-up: one row per mission of the data manager's list, made the first time the
/// panel opens and bound again at every opening. A row changes while the panel is open only
/// when its own claim button is used.
class BMMissionPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;


  Template missionItemPrefab;                  ///< the row
  RectTransform* missionListGrid = nullptr;    ///< receives the rows
  RowGrid rowGrid;  ///< where each row goes in it, set by the builder for the screen
  std::vector<BMMissionPanelItem*> itemList;   ///< the rows made so far, owned by the scene

  /// The base start, then the opening and closing take 0.3 s.
  void Init() override;
  /// Both close buttons play the click sound and hide the panel.
  void BtnEvent() override;
  /// Opens the panel and refreshes its rows.
  void Show() override;
  /// Makes the rows still missing and binds row i to mission i, in list order. Rows beyond the
  /// number of missions are left as they are.
  void UpdateMissionList();
  void RefreshTexts() override { UpdateMissionList(); }
};
