#include "ui/main/SaveBanner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void SaveBanner::Update() {
  if (!banner) return;
  const bool failing = !Engine::Get().Prefs().CanSave();
  if (banner->activeSelf() != failing) banner->SetActive(failing);
}
