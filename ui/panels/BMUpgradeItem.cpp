/*
 * Fills one row of the upgrade panel and carries out its purchase. UpdateDescText has to run
 * before UpdateCostText: it sets isMaxLevel, which decides between a price and the maximum label.
 * UpdateCostText copies the price into `cost`, which UpdateCostColor and OnUpgradeBtn then use. A
 * click checks the maximum, takes the gold, buys one step, saves, and refreshes the panel's rows.
 */
#include "ui/panels/BMUpgradeItem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UtilGrey.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMUpgradePanel.h"
#include "framework/localization/Localization.h"

namespace {

// A float as the texts show it: up to seven significant digits, no trailing zeros.
std::string Float(float value) { return fmt::format("{:.7g}", value); }

// Rounds down, so a part of a percent is dropped: 0.125 shows as 12.
int Percent(float value) { return static_cast<int>(std::floor(value * 100.0f)); }

// What a refresh writes into the row. Results that leave out the last member mean the upgrade can
// still be bought.
struct RowTexts {
  std::string name;
  std::string desc;
  bool isMaxLevel = false;
};

// This upgrade has no maximum here, so the row always offers a next step: the current value in
// green, the next in red.
RowTexts BaseIncomeTexts(const PlayerData& player, const LevelDBData& row) {
  return {LocalFormat("upgrade_base_income", {Float(row.baseincomadd)}),
          fmt::format("<color=#29CB4D>{0}</color> > <color=#CC292D>{1}</color>", player.FinalBaseInCome().ToText(),
                      player.FinalNextBaseIncome().ToText())};
}

RowTexts MoveSpeedTexts(const PlayerData& player, const LevelDBData& row) {
  // Uses >= so that a level above this row's maximum also counts as the maximum. The text then
  // shows the current value alone, such as +25%, with no next one.
  if (player.level_moveSpeed >= row.movespeedmaxlevel) {
    return {LocalText("upgrade_move_speed_max"),
            fmt::format("<color=#29CB4D>+{0}%</color> ", Percent(player.moveSpeed)), true};
  }
  return {LocalFormat("upgrade_move_speed", {std::to_string(Percent(row.movespeedaddrate))}),
          fmt::format("<color=#29CB4D>+{0}%</color> > <color=#CC292D>+{1}%</color>", Percent(player.moveSpeed),
                      Percent(player.NextMoveSpeed()))};
}

RowTexts CreateSpeedTexts(const PlayerData& player, const LevelDBData& row) {
  if (player.level_createSpeed >= row.createspeedmaxlevel) {
    return {LocalText("upgrade_create_speed_max"),
            fmt::format("<color=#29CB4D>{0}s</color>", Float(player.FinalCreateSpeed())), true};
  }
  // The values are seconds, so they go through Float, which keeps the fraction.
  return {LocalFormat("upgrade_create_speed", {Float(row.createspeedaddrate)}),
          fmt::format("<color=#29CB4D>{0}s</color> > <color=#CC292D>{1}s</color>", Float(player.FinalCreateSpeed()),
                      Float(player.NextCreateSpeed()))};
}

RowTexts NewLightTexts(const PlayerData& player, const LevelDBData& row) {
  if (player.level_lightCount >= row.newlightsourcemaxlevel) {
    return {LocalText("upgrade_new_light_max"),
            fmt::format("<color=#29CB4D>{0}</color> ", player.level_lightCount), true};
  }
  // The level is itself the number of lights and a step adds one, so 3 is shown against 4.
  return {LocalText("upgrade_new_light"),
          fmt::format("<color=#29CB4D>{0}</color> > <color=#CC292D>{1}</color>", player.level_lightCount,
                      player.level_lightCount + 1)};
}

}  // namespace

void BMUpgradeItem::Awake() {
  if (!upgradeBtn) {
    Log::Error("BMUpgradeItem " + gameObject().Path() + " has no upgradeBtn");
    return;
  }
  // Awake adds the listener, so the button must be set before the row first becomes active;
  // otherwise the row logs an error and its button does nothing.
  upgradeBtn->onClick.AddListener([this] { OnUpgradeBtn(); });
}

void BMUpgradeItem::UpdateDescText() {
  // Cleared first, so the early returns below leave the row as not at its maximum, with its old
  // texts.
  isMaxLevel = false;
  const PlayerData* player = BMPanel::Player();
  if (!player || !player->curLevelDBData) return;
  const LevelDBData& row = *player->curLevelDBData;
  RowTexts texts;
  switch (upType) {
    case UpgradeType::BaseIncome: texts = BaseIncomeTexts(*player, row); break;
    case UpgradeType::MoveSpeed: texts = MoveSpeedTexts(*player, row); break;
    case UpgradeType::CreateSpeed: texts = CreateSpeedTexts(*player, row); break;
    case UpgradeType::NewLight: texts = NewLightTexts(*player, row); break;
    case UpgradeType::NewProp: return;
  }
  nameText->text = texts.name;
  descText->text = texts.desc;
  isMaxLevel = texts.isMaxLevel;
}

void BMUpgradeItem::UpdateCostText() {
  const PlayerData* player = BMPanel::Player();
  if (!player) return;
  switch (upType) {
    case UpgradeType::BaseIncome: cost = player->incomeUpCost; break;
    case UpgradeType::MoveSpeed: cost = player->moveSpeedUpCost; break;
    case UpgradeType::CreateSpeed: cost = player->createSpeedUpCost; break;
    case UpgradeType::NewLight: cost = player->newLightCost; break;
    case UpgradeType::NewProp: break;
  }
  // The three controls are set on every refresh, in both directions, so a row that is below its
  // maximum again gets back its coin, colours and label.
  if (costIcon) costIcon->SetActive(!isMaxLevel);
  if (upgradeBtn) Util::SetGreyWithChildren(&upgradeBtn->gameObject(), isMaxLevel);
  if (upgradeBtnText) upgradeBtnText->text = LocalText(isMaxLevel ? "max_level" : "upgrade_button");
  if (isMaxLevel) {
    costCountText->color = BMPanel::kTooDear;
    costCountText->text = LocalText("max_level");
    return;
  }
  costCountText->text = cost.ToText();
  UpdateCostColor();
}

void BMUpgradeItem::UpdateCostColor() {
  const PlayerData* player = BMPanel::Player();
  // At the maximum the colour set by UpdateCostText must stay, so a change of gold does not touch
  // it.
  if (!player || isMaxLevel || !costCountText) return;
  costCountText->color = BMPanel::PriceColor(cost, player->goldCount);
}

// Neither checks the maximum nor takes the price here; OnUpgradeBtn does both before calling it.
void BMUpgradeItem::Upgrade() {
  PlayerData* player = BMPanel::Player();
  if (!player) return;
  switch (upType) {
    case UpgradeType::BaseIncome: player->UpgradeBaseIncome(); break;
    case UpgradeType::MoveSpeed: player->UpgradeMoveSpeed(); break;
    case UpgradeType::CreateSpeed: player->UpgradeCreateSpeed(); break;
    case UpgradeType::NewLight: player->UpgradeLightCount(); break;
    case UpgradeType::NewProp: player->UpgradeNewProp(); break;
  }
}

void BMUpgradeItem::OnUpgradeBtn() {
  // Comes before the payment, so no gold is taken at the maximum.
  if (isMaxLevel) {
    BMPanel::Refuse("tip_max_level");
    return;
  }
  PlayerData* player = BMPanel::Player();
  if (!player) return;
  // Pays the price the row is showing, as copied at the last refresh. If the payment is refused,
  // no step is bought.
  if (!player->UseGold(cost)) {
    BMPanel::Refuse("tip_not_enough_gold");
    return;
  }
  Upgrade();
  // Saved after both the payment and the step, so the stored progress holds the two together.
  DataManagerBeamora::Instance().SaveProgress();
  BMPanel::PlaySound(SoundType::Upgrade);
  // A purchase lowers the gold the other rows' prices are coloured against, so the whole panel is
  // refreshed, this row with its new price included.
  if (BMUpgradePanel* panel = BMUIManager::Instance().upgradePanel) panel->UpdateAllItem();
}
