/*
 * Rebuilds the game when the screen has kept the other shape long enough; a return to the built
 * shape restarts the count.
 */
#include "scenes/OrientationWatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "game/board/BoardScene.h"
#include "game/core/DataManagerBeamora.h"

void OrientationWatch::Update() {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  if (screen.width() <= 0 || BoardScreenArea::IsWide(screen.width(), screen.height()) == builtWide) {
    turnedFor = 0;
    return;
  }
  turnedFor += Engine::Get().Time().deltaTime;
  if (turnedFor < kSettleSeconds || !rebuild) return;
  turnedFor = 0;
  Log::Info("the screen turned; laying the game out again");
  // Saved first, since the rebuilt game starts from the store; skipped until playerDataInit is
  // set.
  if (DataManagerBeamora::Instance().playerDataInit) DataManagerBeamora::Instance().SaveProgress();
  rebuild();
}
