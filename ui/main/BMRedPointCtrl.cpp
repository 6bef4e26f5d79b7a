/*
 * Recomputes the main screen's alert dots from the data manager's current lists and the player's
 * progress. Nothing is remembered between calls, so each dot can be refreshed alone and in any
 * order.
 */
#include "ui/main/BMRedPointCtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

namespace {

void Switch(GameObject* dot, bool on) {
  if (dot) dot->SetActive(on);
}

}  // namespace

void BMRedPointCtrl::UpdateRedPoint() {
  UpdateMissionPoint();
  UpdateLevelRedPoint();
  UpdateBotsRedPoint();
  UpdateNewLightSourcePoint();
}

void BMRedPointCtrl::UpdateMissionPoint() {
  const auto& missions = DataManagerBeamora::Instance().missionDataList;
  // An empty mission list gives false, which turns the dot off.
  Switch(missionPoint, std::any_of(missions.begin(), missions.end(), [](const MissionData& mission) {
           return mission.missionState == MissionState::Reward;
         }));
}

void BMRedPointCtrl::UpdateLevelRedPoint() {
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  const PlayerData* player = data.playerData.get();
  // The order matters: the player is tested before being read. The price must be strictly below
  // the gold, so 500 gold against a price of 500 leaves this dot off.
  Switch(levelPoint, player && data.GetLevelDBData(player->curLevelId + 1) &&
                         player->goldCount > player->nextLevelUnLockCost);
}

void BMRedPointCtrl::UpdateBotsRedPoint() {
  const auto& bots = DataManagerBeamora::Instance().botsDataList;
  Switch(botsPoint, std::any_of(bots.begin(), bots.end(),
                                [](const BotsData& bot) { return bot.botsState == BotsState::Empty; }));
}

void BMRedPointCtrl::UpdateNewLightSourcePoint() {
  const PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  const bool canBuyMore = player && player->curLevelDBData &&
                          player->level_lightCount < player->curLevelDBData->newlightsourcemaxlevel;
  // canBuyMore is true only with a player, which guards the reads after it. Here an equal price is
  // enough: 500 gold against 500 lights the dot.
  Switch(newLightSourcePoint, canBuyMore && player->newLightCost <= player->goldCount);
}
