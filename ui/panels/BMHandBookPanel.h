#pragma once
#include <vector>

#include "engine/core/Template.h"
#include "uikit/BasePanelV2.h"
#include "uikit/RowGrid.h"

class BMHandBookItem;
class RectTransform;

/// The handbook pop-up: one entry per row of the handbook table, in table order, explaining
/// the prop types. Entries are made and filled the first time the panel opens.
class BMHandBookPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;


  Template handBookPrefab;         ///< the entry
  RectTransform* gridTsf = nullptr;  ///< receives the entries
  RowGrid rowGrid;  ///< where each row goes in it, set by the builder for the screen
  std::vector<BMHandBookItem*> itemList;

  /// The base start, then the opening and closing take 0.3 s.
  void Init() override;
  /// Both close buttons play the click sound and hide the panel.
  void BtnEvent() override;
  /// Opens the panel and makes the entries still missing.
  void Show() override;
  void UpdateHandBookList();
  void RefreshTexts() override;
};
