/*
 * Runs the level map: wires the ring once at start, redraws it on each opening and handles the
 * final purchase. Init links the positions through kRing, and UpdateItemList then passes over them
 * in three rounds before it sets the final area. While the panel is open, Update only recolours
 * prices, comparing the player's gold with shownGold. OnFinalBtn takes the payment, saves, and
 * then refreshes what is on display.
 */
#include "ui/panels/BMLevelPanel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/FinalCelebration.h"
#include "ui/panels/LevelPanelItem.h"
#include "framework/localization/Localization.h"

namespace {

constexpr float kAnimationSeconds = 0.3f;
constexpr const char* kFinalCost = "800M";

// For each position: left neighbour, right neighbour, segment to the left, segment to the
// right. The ring runs 0-1-3-5-7-9-8-6-4-2-0.
struct RingLinks {
  // Left and right only tell a position's two neighbours apart and give no direction round the
  // ring: 0 has 1 as its left, and 1 has 0 as its left. Following left repeatedly would go back
  // and forth between them.
  int left;
  int right;
  int leftMask;
  int rightMask;
};
// Each segment stands in the rows of both positions it joins, so the two entries must change
// together. Segment 2, for instance, is the right one of position 1 and the left one of position
// 3.
constexpr std::array<RingLinks, BMLevelPanel::kRingSize> kRing{{
    {1, 2, 0, 1},
    {0, 3, 0, 2},
    {0, 4, 1, 3},
    {1, 5, 2, 4},
    {2, 6, 3, 5},
    {3, 7, 4, 6},
    {4, 8, 5, 7},
    {5, 9, 6, 8},
    {9, 6, 9, 7},
    {7, 8, 8, 9},
}};

}  // namespace

void BMLevelPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(kAnimationSeconds);
  InitPanelItem();
  BigNumber::TryParse(kFinalCost, finalCost);
}

void BMLevelPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  if (finalBtn) finalBtn->onClick.AddListener([this] { OnFinalBtn(); });
  BMPanel::WireCloseButtons(*this);
}

void BMLevelPanel::Show() {
  BasePanelV2::Show();
  UpdateItemList();
}

void BMLevelPanel::UpdateItemList() {
  // Taken before the prices are coloured, so Update stays idle until the gold differs from what
  // this refresh used.
  if (const PlayerData* player = BMPanel::Player()) shownGold = player->goldCount;
  UpdateLevelItem();
  UpdateLevelMask();
  UpdateLevelState();
  UpdateFinal();
}

void BMLevelPanel::UpdateLevelItem() {
  // The index in the list is the position's number on the ring, so itemList must keep the order
  // that kRing counts in.
  for (size_t i = 0; i < itemList.size(); ++i) itemList[i]->UpdateLvel(static_cast<int>(i));
}

void BMLevelPanel::UpdateLevelMask() {
  for (LevelPanelItem* item : itemList) item->UpdateMask();
}

void BMLevelPanel::UpdateLevelState() {
  for (LevelPanelItem* item : itemList) item->UpdateState();
}

void BMLevelPanel::UpdateFinal() {
  const PlayerData* player = BMPanel::Player();
  if (!player) return;
  // Level 9 still hides the area and level 10 shows it. The parts inside are left as they were
  // while hidden, and are all set again once the level is reached.
  if (player->curLevelId < kFinalLevel) {
    finalRoot->SetActive(false);
    return;
  }
  finalRoot->SetActive(true);
  finalLock->SetActive(!player->isFinal);
  finalLight->SetActive(player->isFinal);
  // Once bought, the button's face says the game is complete (a click says so too).
  if (finalPrice) finalPrice->SetActive(!player->isFinal);
  if (finalDone) finalDone->SetActive(player->isFinal);
  finalCostText->text = finalCost.ToText();
  UpdateFinalCostColor();
}

void BMLevelPanel::UpdateFinalCostColor() {
  const PlayerData* player = BMPanel::Player();
  // After the purchase the price is hidden, so its colour no longer matters.
  if (!player || player->isFinal) return;
  finalCostText->color = BMPanel::PriceColor(finalCost, player->goldCount);
}

void BMLevelPanel::Update() {
  // Gold changes missed while the panel is closed do no harm, because Show colours everything
  // afresh and takes a new shownGold.
  if (!IsShow()) return;
  const PlayerData* player = BMPanel::Player();
  if (!player || player->goldCount == shownGold) return;
  shownGold = player->goldCount;
  for (LevelPanelItem* item : itemList) item->UpdateCostColor();
  if (finalRoot && finalRoot->activeSelf()) UpdateFinalCostColor();
}

void BMLevelPanel::InitPanelItem() {
  // Checked before any indexing, since kRing refers to entries up to 9 in both lists. With fewer,
  // no position is linked at all rather than only some; entries beyond the tenth are ignored.
  if (itemList.size() < kRingSize || maskList.size() < kRingSize) {
    Log::Error("BMLevelPanel needs " + std::to_string(kRingSize) + " positions and segments; it has " +
               std::to_string(itemList.size()) + " and " + std::to_string(maskList.size()));
    return;
  }
  for (size_t i = 0; i < kRing.size(); ++i) {
    const RingLinks& links = kRing[i];
    LevelPanelItem& item = *itemList[i];
    item.leftItem = itemList[static_cast<size_t>(links.left)];
    item.rightItem = itemList[static_cast<size_t>(links.right)];
    item.leftMask = maskList[static_cast<size_t>(links.leftMask)];
    item.rightMask = maskList[static_cast<size_t>(links.rightMask)];
  }
}

void BMLevelPanel::OnFinalBtn() {
  PlayerData* player = BMPanel::Player();
  if (!player) return;
  // Tested before the gold is touched, so clicking again after completion cannot charge a second
  // time.
  if (player->isFinal) {
    BMPanel::Refuse("tip_all_cleared");
    return;
  }
  if (!player->UseGold(finalCost)) {
    BMPanel::Refuse("tip_not_enough_gold");
    return;
  }
  BMPanel::PlaySound(SoundType::BtnClick);
  player->Final();
  // Saving waits until both the payment and the completion are done, so that one save covers the
  // two.
  DataManagerBeamora::Instance().SaveProgress();
  // The area and the main screen show the end at once, however the congratulations are closed.
  UpdateFinal();
  if (BMMainPanel* main = BMUIManager::Instance().bmMainPanel) main->UpdateLevel();
  if (celebration) celebration->Celebrate();
  // The callback keeps a pointer to this panel, which must therefore still exist when the box's
  // button is pressed. Its UpdateFinal can safely repeat the one above, as it only redraws from
  // the player's state.
  UIManager::Instance().ShowOneBtnBox(LocalText("final_box_text"), LocalText("final_box_button"), [this] {
    BMPanel::PlaySound(SoundType::BtnClick);
    UpdateFinal();
  });
}
