/*
 * Waits for the game manager to start, then lowers the cover's alpha linearly, so 0.125 s in it is
 * at 0.5.
 */
#include "scenes/StartCover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/BeamoraGameManger.h"

void StartCover::Update() {
  if (!BeamoraGameManger::HasInstance() || !BeamoraGameManger::Instance().started()) return;
  fading += Engine::Get().Time().deltaTime;
  if (cover) cover->color.a = 1 - fading / kFadeSeconds;
  if (fading >= kFadeSeconds) gameObject().SetActive(false);
}
