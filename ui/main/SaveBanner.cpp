/*
 * Adds up frame time while the store cannot save, and toggles the banner only when its state has
 * to change.
 */
#include "ui/main/SaveBanner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void SaveBanner::Update() {
  if (!banner) return;
  Engine& engine = Engine::Get();
  failingFor = engine.Prefs().CanSave() ? 0 : failingFor + engine.Time().deltaTime;
  const bool shown = failingFor >= showAfterSeconds;
  if (banner->activeSelf() != shown) banner->SetActive(shown);
}
