#include "game/core/BeamoraGameManger.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/GameEnums.h"
#include "game/core/PlayerData.h"

void BeamoraGameManger::Start() {
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  data.InitData();
  data.PlayField().InitNodePos();
  data.PlayField().InitGamePlay();
  TimeTick();
  SoundManager::Instance().PlayMusic(ToName(SoundType::BGM), true, 0.2f);
}

void BeamoraGameManger::TimeTick() {
  Invoke("TimeTick", timeTickTime, [this] { TimeTick(); });
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  // Every tick, so that a crash loses at most a second of earnings. Unchanged values cost
  // nothing: the store writes only what differs.
  data.SaveProgress();
  data.View().UpdateRedPoint();
  data.TickBots();
}

void BeamoraGameManger::OnApplicationPause(bool pause) {
  if (pause) SaveProgress();
}

void BeamoraGameManger::OnApplicationFocus(bool focus) {
  if (!focus) return;
  if (!DataManagerBeamora::Instance().playerDataInit) {
    // The engine can report focus while the scene is still starting.
    Log::Error("初始化获得焦点，不用执行此方法");
    return;
  }
  SaveProgress();
}

void BeamoraGameManger::OnApplicationQuit() { SaveProgress(); }

void BeamoraGameManger::SaveProgress() { DataManagerBeamora::Instance().SaveProgress(); }
