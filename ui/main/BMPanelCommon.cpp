/*
 * Small helpers that pass the panels' requests on to the sound, UI and data singletons and keep no
 * state of their own.
 */
#include "ui/main/BMPanelCommon.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BigNumber.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "uikit/BasePanelV2.h"
#include "uikit/UIManager.h"
#include "framework/localization/Localization.h"

namespace BMPanel {

void PlaySound(SoundType type) { SoundManager::Instance().PlayAudio(ToName(type), false, 1); }

// Equality counts as payable: a price of 100 against 100 gold is white, 101 is red.
Color PriceColor(const BigNumber& price, const BigNumber& gold) { return price <= gold ? kAffordable : kTooDear; }

void WireCloseButtons(BasePanelV2& panel) {
  // The listener holds the panel by reference, so the panel must outlive the listeners on both
  // buttons.
  const auto close = [&panel] {
    PlaySound(SoundType::BtnClick);
    panel.Hide();
  };
  if (panel.btnClose) panel.btnClose->onClick.AddListener(close);
  if (panel.bgClose) panel.bgClose->onClick.AddListener(close);
}

void Refuse(const std::string& tipKey) {
  PlaySound(SoundType::Error);
  UIManager::Instance().ShowFlyTip(LocalText(tipKey), kTipSeconds);
}

PlayerData* Player() {
  // The data manager keeps ownership; callers here fetch the pointer anew for each use.
  PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  if (!player) Log::Error("the panels are used before the player data is loaded");
  return player;
}

}  // namespace BMPanel
