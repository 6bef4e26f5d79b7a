/*
 * Works out whether a ring position is open, can be opened or is out of reach, and draws it so.
 * The three updates build on each other: UpdateLvel has to run for the neighbours before
 * UpdateMask reads their isOpen, and UpdateState uses the canOpen that UpdateMask sets.
 * UpdateCostColor follows the gold while the lock shows, and OnLevelBtn passes the click on to the
 * confirmation panel.
 */
#include "ui/panels/LevelPanelItem.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"

namespace {

constexpr Color kLevelColor{1, 1, 1, 1};
constexpr Color kCurrentLevelColor{1.0f, 0.86f, 0.45f, 1};  // the level being played, in gold

bool IsOpen(const LevelPanelItem* item) { return item && item->isOpen; }

void Enable(Image* image, bool on) {
  if (image) image->SetEnabled(on);
}

}  // namespace

std::string LevelPanelItem::SavedLevelKey(int index) {
  return fmt::format(fmt::runtime(UConst::Key_LevelPanelId), index);
}

void LevelPanelItem::Awake() {
  if (!levelBtn) {
    Log::Error("LevelPanelItem " + gameObject().Path() + " has no levelBtn");
    return;
  }
  levelBtn->onClick.AddListener([this] { OnLevelBtn(); });
}

void LevelPanelItem::UpdateLvel(int index) {
  curIndex = index;
  if (index == 0) {
    levelId = 1;
    isOpen = true;
    return;
  }
  // Nothing stored gives -1, which leaves isOpen as it was; no path here sets it back to false.
  levelId = Engine::Get().Prefs().GetInt(SavedLevelKey(index), -1);
  if (levelId > 0) isOpen = true;
}

void LevelPanelItem::UpdateMask() {
  if (isOpen) {
    // With the left neighbour open and the right one closed, the left mask goes off and the right
    // one on. A missing neighbour counts as closed.
    Enable(leftMask, !IsOpen(leftItem));
    Enable(rightMask, !IsOpen(rightItem));
  }
  canOpen = IsOpen(leftItem) || IsOpen(rightItem);
}

void LevelPanelItem::UpdateState() {
  Enable(lightImage, isOpen);
  const bool locked = !isOpen && canOpen;
  lockObj->SetActive(locked);
  const PlayerData* player = BMPanel::Player();
  if (levelNumText) {
    levelNumText->text = LevelNumber(player);
    const bool current = isOpen && player && levelId == player->curLevelId;
    levelNumText->color = current ? kCurrentLevelColor : kLevelColor;
    RectTransform::Of(levelNumText->gameObject()).SetAnchoredPosition(isOpen ? numberOpenAt : numberLockedAt);
  }
  if (!locked || !player) return;
  unlockCostText->text = player->nextLevelUnLockCost.ToText();
  UpdateCostColor();
}

std::string LevelPanelItem::LevelNumber(const PlayerData* player) const {
  // With curLevelId 3, an open position holding level 2 shows 2, a closed one beside an open one
  // shows 4, and one out of reach shows nothing.
  if (isOpen) return std::to_string(levelId);
  if (canOpen && player) return std::to_string(player->curLevelId + 1);
  return {};
}

void LevelPanelItem::UpdateCostColor() {
  const PlayerData* player = BMPanel::Player();
  // The price is coloured while the lock shows; UpdateState therefore switches lockObj on before
  // it calls this.
  if (!player || !lockObj || !lockObj->activeSelf()) return;
  unlockCostText->color = BMPanel::PriceColor(player->nextLevelUnLockCost, player->goldCount);
}

void LevelPanelItem::OnLevelBtn() {
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  const PlayerData* player = BMPanel::Player();
  if (!player) return;
  // Past the last level of the table there is nothing to unlock; moving on would start a level
  // without values, props or prices.
  if (!data.GetLevelDBData(player->curLevelId + 1)) {
    Log::Warning("level " + std::to_string(player->curLevelId) + " is the last one; nothing to unlock");
    BMPanel::PlaySound(SoundType::Error);
    return;
  }
  // Gold equal to the price is enough, as the test refuses smaller amounts alone.
  if (player->goldCount < player->nextLevelUnLockCost) {
    BMPanel::Refuse("tip_not_enough_gold");
    return;
  }
  BMUIManager& panels = BMUIManager::Instance();
  if (panels.nextLevelPanel) panels.nextLevelPanel->Show(player->nextLevelUnLockCost, curIndex);
  BMPanel::PlaySound(SoundType::BtnClick);
  if (panels.levelPanel) panels.levelPanel->Hide();
}
