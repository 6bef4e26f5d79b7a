/*
 * Plays the game for the simulated player by pressing the buttons of its real panels, so that
 * costs and conditions are applied by the game's own handlers. Panel operations go through Open,
 * which keeps at most one panel recorded in openPanel and closes the previous one first.
 * Purchases, unlocks and claims compare the game's data before and after the click, since a click
 * that lands may still be refused. Dragging a prop bypasses the panels and drives the prop
 * directly.
 */
#include "tools/sim/GameOperations.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "game/board/Prop.h"
#include "game/board/PropDrop.h"
#include "game/board/PropSlot.h"
#include "game/core/BotsData.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/MissionData.h"
#include "game/core/PlayerData.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMRedPointCtrl.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMMissionPanelItem.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/BMUpgradeItem.h"
#include "ui/panels/BMUpgradePanel.h"
#include "ui/panels/BotsPanelItem.h"
#include "ui/panels/LevelPanelItem.h"

namespace {

// A tap on the button as a finger makes it; false when the button is missing, hidden or
// disabled.
bool Click(Button* button) {
  if (!button || !button->IsInteractable()) return false;
  return Engine::Get().Subsystem<EventSystem>().Click(button->gameObject());
}

bool Shown(const GameObject* object) { return object && object->activeSelf(); }

}  // namespace

PlayerData& GameOperations::Player() const { return *data.playerData; }

// Reads as off while there is no red point controller.
bool GameOperations::MissionDotOn() const { return panels.redPointCtrl && Shown(panels.redPointCtrl->missionPoint); }

bool GameOperations::BotsDotOn() const { return panels.redPointCtrl && Shown(panels.redPointCtrl->botsPoint); }

// The opener is a pointer to member, so it can be named before the main panel is known to exist. A
// panel already recorded as open is not clicked again. When the opening click fails, openPanel
// stays null, because ClosePanel has already cleared it.
bool GameOperations::Open(BasePanelV2* panel, Button* BMMainPanel::*opener) {
  if (!panel || !panels.bmMainPanel) return false;
  if (openPanel == panel) return true;
  ClosePanel();
  if (!Click(panels.bmMainPanel->*opener)) return false;
  openPanel = panel;
  return true;
}

void GameOperations::ClosePanel() {
  // The record is cleared before the click, so the panel counts as closed even if its close button
  // does not respond.
  BasePanelV2* panel = std::exchange(openPanel, nullptr);
  if (!panel) return;
  Click(panel->btnClose);
  // The next-level tip's close button goes back to the level panel.
  if (panel == panels.nextLevelPanel && panels.levelPanel) Click(panels.levelPanel->btnClose);
}

bool GameOperations::BuyNewProp() {
  ClosePanel();
  if (!panels.bmMainPanel) return false;
  // The counter is read before the click; a change in it is what proves the purchase.
  const int purchases = Player().level_newProp;
  Click(panels.bmMainPanel->newPropBtn);
  return Player().level_newProp != purchases;
}

BMUpgradeItem* GameOperations::UpgradeRow(UpgradeType row) {
  BMUpgradePanel* panel = panels.upgradePanel;
  if (!Open(panel, &BMMainPanel::upgradeBtn)) return nullptr;
  switch (row) {
    case UpgradeType::BaseIncome: return panel->item_baseIncome;
    case UpgradeType::MoveSpeed: return panel->item_moveSpeed;
    case UpgradeType::CreateSpeed: return panel->item_createSpeed;
    case UpgradeType::NewLight: return panel->item_newLight;
    // New props are bought with the main panel's button in BuyNewProp, so no row is returned,
    // although the upgrade panel has been opened by now.
    case UpgradeType::NewProp: return nullptr;
  }
  return nullptr;
}

// Looking opens the upgrade panel as a side effect; without a row the result is a default offer.
GameOperations::UpgradeOffer GameOperations::LookAtUpgrade(UpgradeType row) {
  const BMUpgradeItem* item = UpgradeRow(row);
  return item ? UpgradeOffer{item->cost, item->isMaxLevel} : UpgradeOffer{};
}

bool GameOperations::BuyUpgrade(UpgradeType row) {
  BMUpgradeItem* item = UpgradeRow(row);
  if (!item) return false;
  // Gold is copied before the click: going from 500 to 380 counts as bought, staying at 500 as
  // refused.
  const BigNumber gold = Player().goldCount;
  Click(item->upgradeBtn);
  return Player().goldCount < gold;
}

GameOperations::LevelMap GameOperations::LookAtLevels() {
  LevelMap map;
  BMLevelPanel* panel = panels.levelPanel;
  if (!Open(panel, &BMMainPanel::levelBtn)) return map;
  for (const LevelPanelItem* item : panel->itemList) {
    if (Shown(item->lockObj)) map.unlockable.push_back(item->curIndex);
  }
  map.unlockCost = Player().nextLevelUnLockCost;
  map.finalOffered = Shown(panel->finalRoot) && Shown(panel->finalLock);
  map.finalCost = panel->finalCost;
  return map;
}

// Level ids are looked up as consecutive: on level 3, row 4 must exist.
bool GameOperations::HasNextLevel() const { return data.GetLevelDBData(Player().curLevelId + 1) != nullptr; }

bool GameOperations::UnlockNextLevel(int position) {
  BMLevelPanel* panel = panels.levelPanel;
  BMNextLevelTipPanel* tip = panels.nextLevelPanel;
  if (!tip || !Open(panel, &BMMainPanel::levelBtn)) return false;
  if (position < 0 || static_cast<size_t>(position) >= panel->itemList.size()) return false;
  const int level = Player().curLevelId;
  Click(panel->itemList[static_cast<size_t>(position)]->levelBtn);
  // The position's button opens the tip for itself and closes the level panel, or refuses.
  if (!tip->IsShow() || tip->curIndex != position) return false;
  // Recorded before confirming, so that if the level does not change, the next ClosePanel still
  // dismisses the tip.
  openPanel = tip;
  Click(tip->nextBtn);
  if (Player().curLevelId == level) return false;
  openPanel = nullptr;  // a confirmed tip closes itself
  return true;
}

bool GameOperations::FinalPurchase() {
  BMLevelPanel* panel = panels.levelPanel;
  if (!Open(panel, &BMMainPanel::levelBtn)) return false;
  const bool wasFinal = Player().isFinal;
  Click(panel->finalBtn);
  // Only the change from not final to final counts; a purchase made earlier returns false.
  if (wasFinal || !Player().isFinal) return false;
  if (MessageBoxUI* box = UIManager::Instance().messageBoxUI) Click(box->okButton);
  return true;
}

bool GameOperations::ClaimMission(const MissionData& mission) {
  BMMissionPanel* panel = panels.missionPanel;
  if (!Open(panel, &BMMainPanel::missionBtn)) return false;
  for (BMMissionPanelItem* item : panel->itemList) {
    // Matched by address, so the caller must pass the very object the panel's item refers to, not
    // a copy.
    if (item->Mission() != &mission) continue;
    const MissionState state = mission.missionState;
    const int stage = mission.curLevel;
    Click(item->getRewardBtn);
    // A claim may change the state or only move the mission to another stage, so either one
    // counts.
    return mission.missionState != state || mission.curLevel != stage;
  }
  return false;
}

bool GameOperations::StartBot(const BotsData& bot) {
  BMBotsPanel* panel = panels.botsPanel;
  if (!Open(panel, &BMMainPanel::botsBtn)) return false;
  for (BotsPanelItem* item : panel->itemList) {
    if (item->Bot() != &bot) continue;
    // Must be read before the click, so that a bot already in use is not reported as started.
    const bool ready = bot.botsState == BotsState::Empty;
    Click(item->useBtn);
    return ready && bot.botsState == BotsState::InUse;
  }
  return false;
}

// The slot under the finger is handed to the prop as its slot triggers would report it, so a
// drag completes at once instead of over the frames a finger takes.
bool GameOperations::DragProp(Prop& prop, PropSlot& target) {
  // The outcome is classified before anything is touched, so a refused drop leaves the prop where
  // it was.
  if (!prop.curPropSlot || ClassifyDrop(prop, *prop.curPropSlot, &target) == DropOutcome::ReturnHome) return false;
  prop.DragStarted();
  prop.transform().SetPosition(target.transform().position());
  // Must be set before DragEnded, which finishes the drag.
  prop.tempPropSlot = &target;
  prop.DragEnded();
  return true;
}
