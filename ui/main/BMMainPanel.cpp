/*
 * Wires the main screen's buttons and writes the player's gold, level and next price into its
 * texts. A click either opens a panel found through BMUIManager or asks GamePlay to buy a prop,
 * and the purchase result is turned into a sound, a tip or a log line. The text updates read the
 * progress through BMPanel::Player and leave the old texts standing when there is none.
 */
#include "ui/main/BMMainPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMUpgradePanel.h"
#include "framework/localization/Localization.h"

namespace {

// A click on a panel button: the click sound, then the panel the directory links, if it has one.
template <class Panel>
void OpenOnClick(Button* button, Panel* BMUIManager::*link, const char* name) {
  if (!button) return;
  // The listener keeps the member pointer, not the panel, and reads the directory at click time,
  // so a panel linked after BtnEvent ran still opens. `name` is kept as a bare pointer and must
  // live as long as the listener, as a string literal does.
  button->onClick.AddListener([link, name] {
    BMPanel::PlaySound(SoundType::BtnClick);
    Panel* panel = BMUIManager::Instance().*link;
    if (!panel) {
      Log::Warning(std::string("BMUIManager has no ") + name + "; the button does nothing");
      return;
    }
    panel->Show();
  });
}

}  // namespace

void BMMainPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  // Wired without the click sound, because OnNewPropBtn plays one that depends on the outcome.
  if (newPropBtn) newPropBtn->onClick.AddListener([this] { OnNewPropBtn(); });
  OpenOnClick(setBtn, &BMUIManager::settingPanel, "settingPanel");
  OpenOnClick(upgradeBtn, &BMUIManager::upgradePanel, "upgradePanel");
  OpenOnClick(missionBtn, &BMUIManager::missionPanel, "missionPanel");
  OpenOnClick(handBookBtn, &BMUIManager::handBookPanel, "handBookPanel");
  OpenOnClick(botsBtn, &BMUIManager::botsPanel, "botsPanel");
  OpenOnClick(levelBtn, &BMUIManager::levelPanel, "levelPanel");
}

void BMMainPanel::UpdateGoldCount() {
  const PlayerData* player = BMPanel::Player();
  if (!player) return;
  goldCount->text = player->goldCount.ToText();
  // The price's colour depends on the gold, so it is worked out again here: at a price of 50,
  // going from 40 to 60 gold turns it from red to white.
  UpdateNewPropCost();
}

void BMMainPanel::UpdateNewPropCost() {
  const PlayerData* player = BMPanel::Player();
  if (!player) return;
  newPropCostText->text = player->newPropCost.ToText();
  newPropCostText->color = BMPanel::PriceColor(player->newPropCost, player->goldCount);
}

void BMMainPanel::UpdateLevel() {
  const PlayerData* player = BMPanel::Player();
  if (!player) return;
  levelText->text = LocalFormat("main_level_text", {std::to_string(player->curLevelId)});
  if (finishedMark) finishedMark->SetActive(player->isFinal);
}

void BMMainPanel::OnNewPropBtn() {
  switch (GamePlay::Instance().BuyNewBaseProp()) {
    case NewPropPurchase::Bought:
      BMPanel::PlaySound(SoundType::NewProp);
      return;
    case NewPropPurchase::TrayFull:
      BMPanel::Refuse("tip_props_full");
      return;
    case NewPropPurchase::NotEnoughGold:
      BMPanel::Refuse("tip_not_enough_gold");
      return;
    case NewPropPurchase::NoPlayerData:
      Log::Error("the panels are used before the player data is loaded");
      return;
  }
}
