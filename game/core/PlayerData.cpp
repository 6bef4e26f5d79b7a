/*
 * Holds the player's gold, level and upgrades, and works out incomes, speeds and prices from them.
 * Upgrades are stored as bare level numbers; loading starts from the current level's row and
 * repeats one step per upgrade, with the same Step methods that a purchase uses, so both ways
 * reach the same values. Bot effects are kept out of the base values and applied on top. Spending
 * is stored at once, whereas earned gold stays in memory until SaveGold runs.
 */
#include "game/core/PlayerData.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/LevelLimit.h"
#include "game/core/UConst.h"
#include "framework/localization/Localization.h"
#include "game/core/display/AmountText.h"

namespace {

PrefsStore& Prefs() { return Engine::Get().Prefs(); }

std::string KeyOf(std::string_view key) { return std::string(key); }

BigNumber ReadAmount(const std::string& text) {
  BigNumber value;
  BigNumber::TryParse(text, value);
  return value;
}

// Off is stored as -1, and loading tests for a value above 0 with -1 as default, so a switch that
// was never stored reads as off.
void StoreSwitch(std::string_view key, bool on) { Prefs().SetInt(KeyOf(key), on ? 1 : -1); }

}  // namespace

// Falls back to an empty row, so the formulas below can read fields without testing curLevelDBData
// for null.
const LevelDBData& PlayerData::Row() const {
  static const LevelDBData noRow;
  return curLevelDBData ? *curLevelDBData : noRow;
}

// Runs at start-up and again after a level change, so it reads everything back from the store. The
// level id has to be known before InitLevelData looks up its row, and the view is told last, when
// gold and prices are in place.
void PlayerData::InitPlayerData() {
  showFlyText = Prefs().GetInt(KeyOf(UConst::Key_FlyText), -1) > 0;
  pianoSoundEffect = Prefs().GetInt(KeyOf(UConst::Key_Piano), -1) > 0;
  const std::string gold = Prefs().GetString(KeyOf(UConst::Key_GoldCount), KeyOf(UConst::Value_DefaultGoldCount));
  if (!BigNumber::TryParse(gold, goldCount)) {
    Log::Warning(KeyOf(UConst::Key_GoldCount) + ": \"" + gold + "\" is not an amount; the gold starts at zero");
  }
  LoadLevelId();
  isFinal = Prefs().GetInt(KeyOf(UConst::Key_IsFinal), -1) > 0;
  InitBottonSlotInfo();
  InitTopSlotInfo();
  InitLevelData();
  ViewHooks& view = dataManager.View();
  view.UpdateGoldCount();
  view.UpdateLevel();
}

void PlayerData::LoadLevelId() {
  curLevelId = Prefs().GetInt(KeyOf(UConst::Key_LevelId), 1);
  // Level 1 passes without a row because there is nothing further to fall back to; InitLevelData
  // then warns and uses the empty row.
  if (curLevelId != 1 && !dataManager.GetLevelDBData(curLevelId)) {
    Log::Warning(KeyOf(UConst::Key_LevelId) + ": level " + std::to_string(curLevelId) +
                 " has no row; level 1 is played");
    curLevelId = 1;
  }
}

void PlayerData::InitLevelData() {
  curLevelDBData = dataManager.GetLevelDBData(curLevelId);
  if (!curLevelDBData) {
    Log::Warning("level " + std::to_string(curLevelId) + " has no row; its values and prices are zero");
  }
  // After the last level there is no next row, and nextLevelUnLockCost keeps the value it had.
  if (const LevelDBData* next = dataManager.GetLevelDBData(curLevelId + 1)) {
    nextLevelUnLockCost = ReadAmount(next->unlockcost);
  }
  InitBaseIncome();
  InitMoveSpeed();
  InitCreateSpeed();
  InitNewProp();
  InitNewLightSource();
}

// The range matters because the Init methods loop once per level: a huge stored number would hold
// up loading, and one below 1 is no valid level. The stored value itself is left as it is.
int PlayerData::ReadUpgradeLevel(std::string_view key) const {
  const int level = Prefs().GetInt(KeyOf(key), 1);
  if (level >= 1 && level <= maxStoredLevel) return level;
  Log::Warning(KeyOf(key) + ": level " + std::to_string(level) + " is out of range; level 1 is used");
  return 1;
}

void PlayerData::InitBaseIncome() {
  level_income = ReadUpgradeLevel(UConst::Key_Level_InCome);
  baseIncome = BigNumber(Row().baseincome);
  incomeUpCost = BigNumber(Row().incomeupcost);
  // Level 1 is the plain row, so level 3 takes two steps: an income of 10 with an addition of 2
  // becomes 14, and a price of 100 with a factor of 1.5 becomes 225.
  for (int level = 1; level < level_income; ++level) StepBaseIncome();
}

void PlayerData::InitMoveSpeed() {
  level_moveSpeed = ReadUpgradeLevel(UConst::Key_Level_MoveSpeed);
  moveSpeed = Row().movespeed;
  moveSpeedUpCost = BigNumber(Row().movespeedupcost);
  for (int level = 1; level < level_moveSpeed; ++level) StepMoveSpeed();
  // Reads the running bots' value, so the bot effects have to be set up before the player data is
  // loaded.
  UpdateFinalMoveSpeed();
}

void PlayerData::InitCreateSpeed() {
  level_createSpeed = ReadUpgradeLevel(UConst::Key_Level_CreateSpeed);
  createSpeed = Row().createspeed;
  createSpeedUpCost = BigNumber(Row().createspeedupcost);
  for (int level = 1; level < level_createSpeed; ++level) StepCreateSpeed();
  UpdateFinalCreateSpeed();
}

void PlayerData::InitNewProp() {
  level_newProp = ReadUpgradeLevel(UConst::Key_Level_NewProp);
  newPropCost = BigNumber(Row().newpropcost);
  for (int level = 1; level < level_newProp; ++level) StepNewProp();
}

void PlayerData::InitNewLightSource() {
  level_lightCount = ReadUpgradeLevel(UConst::Key_Level_NewLight);
  newLightCost = ReadAmount(Row().newlightsourcecost);
  // Only the price is replayed here; placing the light sources is left to the play field.
  for (int level = 1; level < level_lightCount; ++level) StepLightCount();
}

void PlayerData::InitTopSlotInfo() {
  topSlotInfoDic = BeamoraTool::AnalysisSlotInfo(Prefs().GetString(KeyOf(UConst::Key_TopSlotInfo), ""));
}

void PlayerData::InitBottonSlotInfo() {
  bottomSlotInfoDic = BeamoraTool::AnalysisSlotInfo(Prefs().GetString(KeyOf(UConst::Key_BottomSlotInfo), ""));
}

// The income grows by a fixed amount per level while its price is multiplied, so the price
// compounds. Both use the current level's row, which must be set beforehand.
void PlayerData::StepBaseIncome() {
  baseIncome = baseIncome + Row().baseincomadd;
  incomeUpCost = incomeUpCost * Row().incomeupcostmulti;
}

void PlayerData::StepMoveSpeed() {
  moveSpeed += Row().movespeedaddrate;
  moveSpeedUpCost = moveSpeedUpCost * Row().movespeedupcostmulti;
}

void PlayerData::StepCreateSpeed() {
  createSpeed += Row().createspeedaddrate;
  createSpeedUpCost = createSpeedUpCost * Row().createspeedupcostmulti;
}

void PlayerData::StepNewProp() { newPropCost = newPropCost * Row().newpropcosstmulti; }

void PlayerData::StepLightCount() { newLightCost = newLightCost * Row().newlightsourcecostaddmulti; }

void PlayerData::UpgradeBaseIncome() {
  // Takes no gold itself. The level is raised before it is stored, so the store and the member
  // agree, and a single step then brings income and price up to it.
  Prefs().SetInt(KeyOf(UConst::Key_Level_InCome), ++level_income);
  StepBaseIncome();
}

void PlayerData::UpgradeMoveSpeed() {
  Prefs().SetInt(KeyOf(UConst::Key_Level_MoveSpeed), ++level_moveSpeed);
  StepMoveSpeed();
  UpdateFinalMoveSpeed();
}

void PlayerData::UpgradeCreateSpeed() {
  Prefs().SetInt(KeyOf(UConst::Key_Level_CreateSpeed), ++level_createSpeed);
  StepCreateSpeed();
  UpdateFinalCreateSpeed();
}

void PlayerData::UpgradeLightCount() {
  Prefs().SetInt(KeyOf(UConst::Key_Level_NewLight), ++level_lightCount);
  StepLightCount();
  // The new level doubles as the number of the light: going from level 1 to 2 places light source
  // 2.
  dataManager.PlayField().AddLightSource(level_lightCount);
}

void PlayerData::UpgradeNewProp() {
  Prefs().SetInt(KeyOf(UConst::Key_Level_NewProp), ++level_newProp);
  StepNewProp();
}

BigNumber PlayerData::FinalBaseInCome() const {
  const float bot = dataManager.botsEffectValue.baseInCome;
  // A value of 0 means that no such bot runs; multiplying by it would wipe out the income, hence
  // the test.
  return bot > 0 ? baseIncome * bot : baseIncome;
}

BigNumber PlayerData::FinalNextBaseIncome() const {
  const float bot = dataManager.botsEffectValue.baseInCome;
  const BigNumber next = baseIncome + Row().baseincomadd;
  return bot > 0 ? next * bot : next;
}

float PlayerData::NextMoveSpeed() const { return moveSpeed + Row().movespeedaddrate; }

float PlayerData::FinalCreateSpeed() const {
  const float bot = dataManager.botsEffectValue.createSpeed;
  // The bot's value is a fraction of the interval: 2.0 with a bot of 0.25 gives 1.5.
  return bot > 0 ? finalCreateTime * (1 - bot) : finalCreateTime;
}

float PlayerData::NextCreateSpeed() const {
  const float bot = dataManager.botsEffectValue.createSpeed;
  // One more upgrade raises createSpeed by this rate, which shortens the interval by the same
  // amount. The bot's cut comes afterwards, as in FinalCreateSpeed, so the preview matches the
  // value after the purchase.
  const float next = finalCreateTime - Row().createspeedaddrate;
  return bot > 0 ? next * (1 - bot) : next;
}

void PlayerData::UpdateFinalMoveSpeed() {
  // The bot's value is 0 while no beam-speed bot runs, so it is always added.
  finalMoveSpeed = (moveSpeed + dataManager.botsEffectValue.moveSpeed) * UConst::Value_BaseMoveSpeed;
}

void PlayerData::UpdateFinalCreateSpeed() {
  // Leaves the bot's share out, because FinalCreateSpeed applies it on each read; a bot starting
  // or ending needs no new calculation here. finalMoveSpeed differs, as it has the bot's value
  // built in.
  finalCreateTime = UConst::Value_BaseCreateSpeed - createSpeed;
}

BigNumber PlayerData::PayBeam(const BigNumber& beamValue) {
  const float bot = dataManager.botsEffectValue.finalInCome;
  const BigNumber amount = bot > 0 ? beamValue * static_cast<double>(bot) : beamValue;
  // Returns what was really credited: a beam worth 50 with a bot factor of 2 adds 100 and returns
  // 100.
  AddGold(amount, false);
  return amount;
}

void PlayerData::AddGold(const BigNumber& count, bool showTip) {
  // Missions count gold as it comes in, so spending it later does not lower their progress.
  dataManager.AddMissionValue(MissionType::GoldCount, count);
  goldCount = goldCount + count;
  dataManager.View().UpdateGoldCount();
  if (showTip) dataManager.View().ShowFlyTip(LocalFormat("tip_gold_gain", {ShownAmount(count)}), 2);
}

void PlayerData::AddGold(int count, bool showTip) {
  dataManager.AddMissionValue(MissionType::GoldCount, count);
  goldCount = goldCount + count;
  dataManager.View().UpdateGoldCount();
  if (showTip) dataManager.View().ShowFlyTip(LocalFormat("tip_gold_gain", {std::to_string(count)}), 2);
}

// Refuses without changing anything when the gold is short; an exact match is enough and leaves
// zero. The view is not told here, so that a caller can finish its own changes first.
bool PlayerData::Pay(const BigNumber& count) {
  if (!(goldCount >= count)) return false;
  goldCount = goldCount - count;
  SaveGold();
  return true;
}

bool PlayerData::UseGold(const BigNumber& count) {
  if (!Pay(count)) return false;
  dataManager.View().UpdateGoldCount();
  return true;
}

bool PlayerData::UseGold(int count) {
  if (!(goldCount.AsDouble() >= count)) return false;
  goldCount = goldCount - count;
  SaveGold();
  dataManager.View().UpdateGoldCount();
  return true;
}

bool PlayerData::BuyNewProp() {
  if (!Pay(newPropCost)) return false;
  UpgradeNewProp();
  // Comes after the upgrade because the view shows the price of the next prop along with the gold.
  dataManager.View().UpdateGoldCount();
  return true;
}

void PlayerData::SaveGold() { Prefs().SetString(KeyOf(UConst::Key_GoldCount), goldCount.ToText()); }

void PlayerData::SaveCurPropInfo() {
  PlayFieldHooks& field = dataManager.PlayField();
  StoreSlotStrings(field.GetTopSlotSaveStr(), field.GetBottomSlotSaveStr());
}

void PlayerData::SaveCurPropInfo(const std::optional<std::string>& topSlots,
                                 const std::optional<std::string>& bottomSlots) {
  // The pointers lead into the caller's strings and are used only during this call; an empty
  // optional becomes null, which leaves that row's stored text untouched.
  StoreSlotStrings(topSlots ? &*topSlots : nullptr, bottomSlots ? &*bottomSlots : nullptr);
}

void PlayerData::StoreSlotStrings(const std::string* topSlots, const std::string* bottomSlots) {
  if (topSlots) Prefs().SetString(KeyOf(UConst::Key_TopSlotInfo), *topSlots);
  if (bottomSlots) Prefs().SetString(KeyOf(UConst::Key_BottomSlotInfo), *bottomSlots);
}

// Moves only the id; the row, values and prices stay those of the old level until InitLevelData
// runs.
void PlayerData::ChangeLevelId() { Prefs().SetInt(KeyOf(UConst::Key_LevelId), ++curLevelId); }

void PlayerData::UpdateLevelId(int levelId) {
  // The level only rises here: at level 3, a 2 or a 3 is ignored and a 5 is taken and stored.
  if (levelId <= curLevelId) return;
  curLevelId = levelId;
  Prefs().SetInt(KeyOf(UConst::Key_LevelId), curLevelId);
}

void PlayerData::Final() {
  isFinal = true;
  Prefs().SetInt(KeyOf(UConst::Key_IsFinal), 1);
}

void PlayerData::NextLevelResetPlayerData() {
  // Every reset value has to reach the store before InitPlayerData below, which loads from there
  // and would otherwise bring the old progress back. The missions, the two switches and isFinal
  // are not reset.
  goldCount = ReadAmount(KeyOf(UConst::Value_DefaultGoldCount));
  SaveGold();
  topSlotInfoDic.clear();
  Prefs().SetString(KeyOf(UConst::Key_TopSlotInfo), "");
  bottomSlotInfoDic.clear();
  Prefs().SetString(KeyOf(UConst::Key_BottomSlotInfo), "");
  for (std::string_view key : {UConst::Key_Level_InCome, UConst::Key_Level_MoveSpeed, UConst::Key_Level_CreateSpeed,
                               UConst::Key_Level_NewProp, UConst::Key_Level_NewLight}) {
    Prefs().SetInt(KeyOf(key), 1);
  }
  level_income = level_moveSpeed = level_createSpeed = level_newProp = level_lightCount = 1;
  // Has to come before the reload, so that the new level's row supplies the starting values.
  ChangeLevelId();
  InitPlayerData();
  // The play field follows last, once the player data holds the new level, and takes its row
  // before placing the light sources.
  dataManager.PlayField().InitCurLevelDBData();
  dataManager.PlayField().InitLightSource();
}

void PlayerData::ChangeShowFlyText() {
  showFlyText = !showFlyText;
  StoreSwitch(UConst::Key_FlyText, showFlyText);
}

void PlayerData::ChangePianoSound() {
  pianoSoundEffect = !pianoSoundEffect;
  StoreSwitch(UConst::Key_Piano, pianoSoundEffect);
}
