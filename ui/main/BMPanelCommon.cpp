#include "ui/main/BMPanelCommon.h"

#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BigNumber.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "ui/UIManager.h"

namespace BMPanel {

void PlaySound(SoundType type) { SoundManager::Instance().PlayAudio(ToName(type), false, 1); }

Color PriceColor(const BigNumber& price, const BigNumber& gold) { return price <= gold ? kAffordable : kTooDear; }

void Refuse(const char* tip) {
  PlaySound(SoundType::Error);
  UIManager::Instance().ShowFlyTip(tip, kTipSeconds);
}

PlayerData* Player() {
  PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  if (!player) Log::Error("the panels are used before the player data is loaded");
  return player;
}

}  // namespace BMPanel
