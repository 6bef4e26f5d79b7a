#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "game/core/BigNumber.h"
#include "game/core/BotsData.h"
#include "game/core/BotsEffectValue.h"
#include "game/core/GameEnums.h"
#include "game/core/GameHooks.h"
#include "game/core/MissionData.h"
#include "game/core/tables/TableRows.h"

class PlayerData;

/// The one container of the game's data for the life of the game scene: the five tables, the
/// player's progress, the missions, the bots and the summed effects of the bots in use. Every
/// other part of the game reaches game data through it.
class DataManagerBeamora : public Singleton<DataManagerBeamora> {
 public:
  DataManagerBeamora();
  ~DataManagerBeamora() override;

  // The tables, assigned by the scene builder before the object is activated; read-only after.
  LevelDB levelDB;
  PropDB propDB;
  MissionDB missionDB;
  HandBookDB handbookDB;
  BotsDB botsDB;

  std::unique_ptr<PlayerData> playerData;  ///< none until InitPlayerData has run
  bool playerDataInit = false;              ///< true once the player data exists; never reset
  BotsEffectValue botsEffectValue;
  std::vector<MissionData> missionDataList;  ///< one per mission type, in order of first row
  std::vector<BotsData> botsDataList;        ///< one per bots row, in table order

  /// Builds all game data, once, at scene start: missions, bots, the bots' running effects,
  /// the player's progress, the ids of scatter props.
  void InitData();
  void InitMissionData();
  void InitBotsDataList();
  void InitBotsEffectValue();
  void InitPlayerData();
  void InitScattePropIdList();

  /// The first row with that id, in table order; none when there is none.
  const LevelDBData* GetLevelDBData(int levelid) const;
  const PropDBData* GetPropDBData(int propId) const;

  /// Counts progress toward every mission of that type.
  void AddMissionValue(MissionType missionType, int value);
  void AddMissionValue(MissionType missionType, const BigNumber& value);
  /// Stores the progress of every mission.
  void SaveMissionValue();
  /// One tick of every bot's countdown, in list order (the game loop's tick), then the view
  /// shows what changed.
  void TickBots();
  /// Stores the gold, both rows of props and the missions' progress (levels and bots store
  /// themselves as they change). A player step calls it once it is done, so that everything the
  /// step changed lands in the commit at the end of that frame; the game loop calls it every
  /// tick for the earnings. The rows' slot strings come from the play field.
  void SaveProgress();
  /// The same for a step of the board itself, which hands over both rows as it holds them.
  void SaveProgress(const std::string& topSlots, const std::string& bottomSlots);

  /// Link the upper layers' implementations (not owned); none restores the defaults.
  void SetPlayFieldHooks(PlayFieldHooks* hooks) { playFieldHooks = hooks; }
  void SetViewHooks(ViewHooks* hooks) { viewHooks = hooks; }
  void SetHooks(GameHooks* hooks) {
    SetPlayFieldHooks(hooks);
    SetViewHooks(hooks);
  }
  PlayFieldHooks& PlayField() { return playFieldHooks ? *playFieldHooks : defaultHooks; }
  ViewHooks& View() { return viewHooks ? *viewHooks : defaultHooks; }

 private:
  PlayFieldHooks* playFieldHooks = nullptr;
  ViewHooks* viewHooks = nullptr;
  GameHooks defaultHooks;
};
