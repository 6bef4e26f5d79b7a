/*
 * Turns the table rows into live game data at scene start, then spreads events, ticks and saves
 * over that data. InitData fixes the build order, because the player's beam speed is worked out
 * from the effects of the running bots, and those from the bots' restored states. Later calls walk
 * the mission or bot list, or hand the save to the player data.
 */
#include "game/core/DataManagerBeamora.h"

#include <map>

#include "game/core/PlayerData.h"

namespace {

template <class Row>
const Row* FindById(const std::vector<Row>& rows, int id) {
  // The returned pointer leads into the table's own list, so it holds only as long as that list is
  // left unchanged.
  for (const Row& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace

DataManagerBeamora::DataManagerBeamora() : botsEffectValue(this) {}

// Defined here because destroying the unique_ptr needs the complete PlayerData, which the header
// only declares.
DataManagerBeamora::~DataManagerBeamora() = default;

void DataManagerBeamora::InitData() {
  InitMissionData();
  InitBotsDataList();
  InitBotsEffectValue();
  InitPlayerData();
  InitScattePropIdList();
}

void DataManagerBeamora::InitMissionData() {
  // Mission type → its place in missionDataList; the list keeps the order of first rows.
  std::map<MissionType, size_t> missionDataDic;
  for (const MissionDBData& row : missionDB.dataList) {
    // For rows of types A, B, A the offered places are 0, 1 and 2; the third row finds A's place 0
    // and adds no mission.
    auto [it, isNew] = missionDataDic.try_emplace(row.missiontype, missionDataList.size());
    if (isNew) missionDataList.emplace_back(*this);
    missionDataList[it->second].AddMissionDBData(row);
  }
  // Waits until all rows are handed out, since a mission takes its stage count from the rows it
  // holds.
  for (MissionData& mission : missionDataList) mission.InitMission();
}

void DataManagerBeamora::InitBotsDataList() {
  botsDataList.reserve(botsDB.dataList.size());
  for (const BotsDBData& row : botsDB.dataList) botsDataList.emplace_back(row, *this);
}

void DataManagerBeamora::InitBotsEffectValue() {
  botsEffectValue = BotsEffectValue(this);
  for (const BotsData& bot : botsDataList) {
    if (bot.botsState == BotsState::InUse) botsEffectValue.UseBots(bot);
  }
}

void DataManagerBeamora::InitPlayerData() {
  playerData = std::make_unique<PlayerData>(*this);
  playerData->InitPlayerData();
  // Set last, so that a SaveProgress during loading returns early instead of storing half-loaded
  // values.
  playerDataInit = true;
}

void DataManagerBeamora::InitScattePropIdList() {
  for (const PropDBData& row : propDB.dataList) {
    if (row.proptype == PropType::Scatte) PlayField().AddScatteId(row.id);
  }
}

const LevelDBData* DataManagerBeamora::GetLevelDBData(int levelid) const { return FindById(levelDB.dataList, levelid); }

const PropDBData* DataManagerBeamora::GetPropDBData(int propId) const { return FindById(propDB.dataList, propId); }

void DataManagerBeamora::AddMissionValue(MissionType missionType, int value) {
  for (MissionData& mission : missionDataList) {
    if (mission.missionType == missionType) mission.AddMissionValue(value);
  }
}

void DataManagerBeamora::AddMissionValue(MissionType missionType, const BigNumber& value) {
  for (MissionData& mission : missionDataList) {
    if (mission.missionType == missionType) mission.AddMissionValue(value);
  }
}

void DataManagerBeamora::SaveMissionValue() {
  for (MissionData& mission : missionDataList) mission.SaveMissionData();
}

void DataManagerBeamora::TickBots() {
  for (BotsData& bot : botsDataList) bot.TickCountdown();
  View().BotsTicked();
}

void DataManagerBeamora::SaveProgress() {
  if (!playerDataInit || !playerData) return;
  playerData->SaveGold();
  playerData->SaveCurPropInfo();
  SaveMissionValue();
}

void DataManagerBeamora::SaveProgress(const std::string& topSlots, const std::string& bottomSlots) {
  if (!playerDataInit || !playerData) return;
  playerData->SaveGold();
  playerData->SaveCurPropInfo(topSlots, bottomSlots);
  SaveMissionValue();
}
