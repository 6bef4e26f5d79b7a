#include "tools/sim/GameOperations.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropDrop.h"
#include "game/board/PropSlot.h"
#include "game/core/BotsData.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/MissionData.h"
#include "game/core/PlayerData.h"
#include "tools/sim/LevelRing.h"

namespace {

constexpr float kTipSeconds = 2;

void Play(SoundType sound) { SoundManager::Instance().PlayAudio(ToName(sound), false, 1); }

}  // namespace

PlayerData& GameOperations::Player() const { return *data.playerData; }

void GameOperations::Refuse(std::string_view tip) {
  Play(SoundType::Error);
  data.View().ShowFlyTip(std::string(tip), kTipSeconds);
}

bool GameOperations::BuyNewProp() {
  if (!gamePlay.CanAddNewBaseProp()) {
    Refuse("道具已经满了");
    return false;
  }
  PlayerData& player = Player();
  if (!player.UseGold(player.newPropCost)) {
    Refuse("金币数量不足");
    return false;
  }
  gamePlay.AddNewBaseProp();
  player.UpgradeNewProp();
  data.View().UpdateGoldCount();
  Play(SoundType::NewProp);
  return true;
}

bool GameOperations::IsMaxLevel(UpgradeType row) const {
  const PlayerData& player = Player();
  const LevelDBData* level = player.curLevelDBData;
  if (!level) return true;
  switch (row) {
    case UpgradeType::MoveSpeed: return player.level_moveSpeed >= level->movespeedmaxlevel;
    case UpgradeType::CreateSpeed: return player.level_createSpeed >= level->createspeedmaxlevel;
    case UpgradeType::NewLight: return player.level_lightCount >= level->newlightsourcemaxlevel;
    case UpgradeType::BaseIncome:
    case UpgradeType::NewProp: return false;
  }
  return false;
}

BigNumber GameOperations::UpgradeCost(UpgradeType row) const {
  const PlayerData& player = Player();
  switch (row) {
    case UpgradeType::BaseIncome: return player.incomeUpCost;
    case UpgradeType::MoveSpeed: return player.moveSpeedUpCost;
    case UpgradeType::CreateSpeed: return player.createSpeedUpCost;
    case UpgradeType::NewLight: return player.newLightCost;
    case UpgradeType::NewProp: return player.newPropCost;
  }
  return BigNumber::Zero;
}

bool GameOperations::BuyUpgrade(UpgradeType row) {
  if (IsMaxLevel(row)) {
    Refuse("满级");
    return false;
  }
  PlayerData& player = Player();
  if (!player.UseGold(UpgradeCost(row))) {
    Refuse("金币数量不足");
    return false;
  }
  switch (row) {
    case UpgradeType::BaseIncome: player.UpgradeBaseIncome(); break;
    case UpgradeType::MoveSpeed: player.UpgradeMoveSpeed(); break;
    case UpgradeType::CreateSpeed: player.UpgradeCreateSpeed(); break;
    case UpgradeType::NewLight: player.UpgradeLightCount(); break;
    case UpgradeType::NewProp: player.UpgradeNewProp(); break;
  }
  Play(SoundType::Upgrade);
  return true;
}

bool GameOperations::HasNextLevel() const { return data.GetLevelDBData(Player().curLevelId + 1) != nullptr; }

std::vector<int> GameOperations::UnlockablePositions() const {
  return LevelRing::UnlockablePositions(Engine::Get().Prefs());
}

bool GameOperations::UnlockNextLevel(int position) {
  PlayerData& player = Player();
  // A ring position past the last level row would start a level the game has no data for.
  if (!HasNextLevel()) {
    Log::Warning("level " + std::to_string(player.curLevelId) + " is the last one; nothing to unlock");
    return false;
  }
  const BigNumber cost = player.nextLevelUnLockCost;
  if (!(player.goldCount >= cost)) {
    Refuse("金币数量不足");
    return false;
  }
  Play(SoundType::BtnClick);
  // The next-level tip's confirm button.
  Play(SoundType::BtnClick);
  if (!player.UseGold(cost)) {
    Log::Error("金币不足");
    return false;
  }
  Log::Info("下一关-----------");
  data.AddMissionValue(MissionType::Level, player.curLevelId);
  gamePlay.NextLevelResetGamePlay();
  player.NextLevelResetPlayerData();
  LevelRing::MarkOpen(Engine::Get().Prefs(), position, player.curLevelId);
  return true;
}

bool GameOperations::FinalPurchaseOffered() const {
  const PlayerData& player = Player();
  return player.curLevelId >= kFinalLevel && !player.isFinal;
}

BigNumber GameOperations::FinalCost() {
  BigNumber cost;
  BigNumber::TryParse("800M", cost);
  return cost;
}

bool GameOperations::FinalPurchase() {
  PlayerData& player = Player();
  if (player.curLevelId < kFinalLevel) {
    Log::Warning("the final purchase is offered from level " + std::to_string(kFinalLevel) + " on");
    return false;
  }
  if (player.isFinal) {
    Refuse("已经通关");
    return false;
  }
  if (!player.UseGold(FinalCost())) {
    Refuse("金币数量不足");
    return false;
  }
  Play(SoundType::BtnClick);
  player.Final();
  return true;
}

bool GameOperations::ClaimMission(MissionData& mission) {
  switch (mission.missionState) {
    case MissionState::Normal:
      Refuse("任务暂未达成");
      return false;
    case MissionState::Reward:
      Play(SoundType::GetGold);
      return mission.GetReward();
    case MissionState::Clear: return false;
  }
  return false;
}

bool GameOperations::StartBot(BotsData& bot) {
  switch (bot.botsState) {
    case BotsState::Empty:
      Play(SoundType::Upgrade);
      return bot.UseBots();
    case BotsState::InUse:
      Refuse("使用中");
      return false;
    case BotsState::CD:
      Refuse("冷却中");
      return false;
  }
  return false;
}

// The slot under the finger is handed to the prop as its slot triggers would report it, so a
// drag completes at once instead of over the frames a finger takes.
bool GameOperations::DragProp(Prop& prop, PropSlot& target) {
  if (!prop.curPropSlot || ClassifyDrop(prop, *prop.curPropSlot, &target) == DropOutcome::ReturnHome) return false;
  prop.DragStarted();
  prop.transform().SetPosition(target.transform().position());
  prop.tempPropSlot = &target;
  prop.DragEnded();
  return true;
}
