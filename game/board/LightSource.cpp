/*
 * Launches beams in a self-renewing chain: Start makes the first launch, and each launch schedules
 * the next. The interval is read anew every time, so a changed launch speed applies from the next
 * scheduling. Without player data a launch only warns and schedules nothing.
 */
#include "game/board/LightSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/Util.h"
#include "game/board/GamePlayLight.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

namespace {

constexpr double kRedPointTime = 0.1;

}  // namespace

void LightSource::Start() { LaunchLight(); }

void LightSource::LaunchLight() {
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  const PlayerData* player = data.playerData.get();
  if (!player) {
    Log::Warning("a light source cannot launch before the player's data exists");
    return;
  }
  GamePlayLight* beam = Util::CreateItem<GamePlayLight>(lightPrefab, &transform());
  if (beam) {
    beam->selfPrefab = lightPrefab;
    beam->Init(player->FinalBaseInCome());
  } else {
    Log::Error("the beam template has no GamePlayLight");
  }
  // Reached even when no beam could be created, so the chain goes on and the launch still counts
  // for the mission.
  Invoke("LaunchLight", player->FinalCreateSpeed(), [this] { LaunchLight(); });
  data.AddMissionValue(MissionType::LaunchLightCount, 1);
  if (redPoint) redPoint->SetActive(true);
  Invoke("HideRedPoint", kRedPointTime, [this] { HideRedPoint(); });
}

void LightSource::HideRedPoint() {
  if (redPoint) redPoint->SetActive(false);
}

void LightSource::DestroySource() {
  CancelInvoke();
  Engine::Get().Destroy(gameObject());
}
