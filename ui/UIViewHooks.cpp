/*
 * Passes the game core's notifications on to the panel that displays the changed value. Panels are
 * looked up again on each call and no pointer is kept, so calls may arrive before the interface is
 * complete; fly tips go to UIManager instead.
 */
#include "ui/UIViewHooks.h"

#include "game/core/DataManagerBeamora.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMRedPointCtrl.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"

namespace {

// Null until the manager exists. Callers then test the panel pointer too, as the manager can be
// there with that panel still unset.
BMUIManager* Panels() { return BMUIManager::HasInstance() ? &BMUIManager::Instance() : nullptr; }

}  // namespace

void UIViewHooks::UpdateGoldCount() {
  if (BMUIManager* panels = Panels(); panels && panels->bmMainPanel) panels->bmMainPanel->UpdateGoldCount();
}

void UIViewHooks::UpdateLevel() {
  if (BMUIManager* panels = Panels(); panels && panels->bmMainPanel) panels->bmMainPanel->UpdateLevel();
}

void UIViewHooks::ShowFlyTip(const std::string& text, float seconds) {
  UIManager::Instance().ShowFlyTip(text, seconds);
}

void UIViewHooks::UpdateRedPoint() {
  if (BMUIManager* panels = Panels(); panels && panels->redPointCtrl) panels->redPointCtrl->UpdateRedPoint();
}

void UIViewHooks::ComfortSettingsChanged() {
  if (!DataManagerBeamora::HasInstance()) return;
  const DataManagerBeamora& data = DataManagerBeamora::Instance();
  // UIManager holds its own copy of the flag, so a changed setting has to be pushed to it.
  if (UIManager::HasInstance()) UIManager::Instance().reducedMotion = data.comfortSettings.reducedMotion;
  // Read before the player data exists, at start-up: the main screen shows the gold once it is loaded.
  if (data.playerData) UpdateGoldCount();
}

void UIViewHooks::BotsTicked() {
  if (BMUIManager* panels = Panels(); panels && panels->botsPanel) panels->botsPanel->UpdateBotsState();
}
