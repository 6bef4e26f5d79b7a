/*
 * Launches beams on a repeating timer and recycles them through two lists. LaunchLight takes a
 * beam, gives it the player's current base income and schedules itself again, so Start needs to
 * call it only once. A returned beam waits in returnedBeams and passes to idleBeams at the first
 * pool call of a later frame; a new one is built only when idleBeams is empty.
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
  if (GamePlayLight* beam = TakeBeam()) {
    beam->Init(player->FinalBaseInCome());
  } else {
    Log::Error("the beam template has no GamePlayLight");
  }
  // The interval is read afresh at each launch, so a changed create speed counts from the next
  // one.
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

// Beams put away in an earlier frame are ready again.
void LightSource::ReadyReturnedBeams() {
  const uint64_t frame = Engine::Get().Time().frameCount;
  if (returnedFrame == frame) return;
  idleBeams.insert(idleBeams.end(), returnedBeams.begin(), returnedBeams.end());
  returnedBeams.clear();
  returnedFrame = frame;
}

GamePlayLight* LightSource::TakeBeam() {
  ReadyReturnedBeams();
  if (idleBeams.empty()) {
    GamePlayLight* beam = Util::CreateItem<GamePlayLight>(lightPrefab, &transform());
    if (beam) beam->JoinPool(*this, lightPrefab);
    return beam;
  }
  GamePlayLight* beam = idleBeams.back();
  idleBeams.pop_back();
  beam->Reuse();
  return beam;
}

void LightSource::ReturnBeam(GamePlayLight& beam) {
  // Older returns must move out before this beam goes in: returnedFrame then holds for the whole
  // list, and this beam cannot become idle in its own frame.
  ReadyReturnedBeams();
  beam.PutAway();
  returnedBeams.push_back(&beam);
}
