/*
 * Turns key presses into clicks on the buttons already on screen, so the panels' own handlers do
 * the work. Each frame's presses go one by one through Act, which tries Ctrl combinations, then
 * closing and help, and last the main screen's letters. What is in front is worked out anew for
 * each key from the panels' shown state; nothing is remembered between frames.
 */
#include "ui/main/BMGameKeys.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "framework/localization/Localization.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "uikit/BasePanelV2.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/BMSavesPanel.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMUpgradePanel.h"
#include "ui/panels/SaveTransfer.h"

namespace {

// A missing or disabled button swallows the key without a click.
bool Press(Button* button) {
  if (!button || !button->IsInteractable()) return false;
  return Engine::Get().Subsystem<EventSystem>().Click(button->gameObject());
}

MessageBoxUI* ShownBox() {
  if (!UIManager::HasInstance()) return nullptr;
  MessageBoxUI* box = UIManager::Instance().messageBoxUI;
  return box && box->IsShow() ? box : nullptr;
}

// The shell's gift-code panel, opened from the settings over the pop-ups.
GiftCodeUI* ShownGiftCode(const BMUIManager& panels) {
  GiftCodeUI* gift = panels.settingPanel ? panels.settingPanel->giftCodeUI : nullptr;
  return gift && gift->IsShow() ? gift : nullptr;
}

// The pop-ups, the one drawn in front first.
std::array<BasePanelV2*, 8> PopupsFrontFirst(const BMUIManager& panels) {
  // The order has to match how the panels are drawn, as TopPopup returns the first one shown: with
  // saves open over settings, Escape closes saves. A pop-up left out of this list would neither
  // close by key nor block the main screen's letters.
  return {panels.savesPanel,   panels.settingPanel, panels.botsPanel,     panels.handBookPanel,
          panels.missionPanel, panels.nextLevelPanel, panels.levelPanel, panels.upgradePanel};
}

BasePanelV2* TopPopup(const BMUIManager& panels) {
  for (BasePanelV2* panel : PopupsFrontFirst(panels)) {
    if (panel && panel->IsShow()) return panel;
  }
  return nullptr;
}

bool Shown(const GameObject* object) { return object && object->activeSelf(); }

}  // namespace

void BMGameKeys::Update() {
  const EventSystem& events = Engine::Get().Subsystem<EventSystem>();
  // Checked before any key is looked at, so typing a "b" into a field buys nothing.
  if (events.WantsTextInput()) return;
  for (const KeyEvent& key : events.KeyPresses()) Act(key);
}

void BMGameKeys::Act(const KeyEvent& key) {
  // Every Ctrl combination ends here, so Ctrl+B doesn't count as B. Coming before the pop-up
  // checks, Ctrl+S also works with a panel open.
  if (key.ctrl) {
    if (key.key == Key::S) SaveTransfer::ExportToFile();
    return;
  }
  if (key.key == Key::Escape || key.key == Key::Back) {
    CloseTopPanel();
    return;
  }
  if (key.key == Key::Help) {
    ShowKeyList();
    return;
  }
  // Closing and help were handled above because they must work over a box or pop-up; the letters
  // below must not reach buttons that are covered.
  if (!BMUIManager::HasInstance() || ShownBox()) return;
  const BMUIManager& panels = BMUIManager::Instance();
  const BMMainPanel* main = panels.bmMainPanel;
  if (!main || ShownGiftCode(panels) || TopPopup(panels)) return;
  switch (key.key) {
    case Key::B: Press(main->newPropBtn); break;
    case Key::U: Press(main->upgradeBtn); break;
    case Key::T: Press(main->missionBtn); break;
    case Key::R: Press(main->botsBtn); break;
    case Key::L: Press(main->levelBtn); break;
    case Key::H: Press(main->handBookBtn); break;
    case Key::O: Press(main->setBtn); break;
    default: break;
  }
}

void BMGameKeys::CloseTopPanel() {
  // Goes from front to back and stops at the first thing found, so one press closes one layer.
  if (MessageBoxUI* box = ShownBox()) {
    // The way out a player would take: cancel where the box asks, else its one button.
    if (box->cancelButton && box->cancelButton->gameObject().activeSelf()) Press(box->cancelButton);
    else Press(box->okButton);
    return;
  }
  if (!BMUIManager::HasInstance()) return;
  const BMUIManager& panels = BMUIManager::Instance();
  if (GiftCodeUI* gift = ShownGiftCode(panels)) {
    Press(gift->backBtn);
    return;
  }
  BasePanelV2* top = TopPopup(panels);
  if (!top) return;
  // An overlay inside a pop-up closes before the pop-up itself: with the QR view open, the first
  // Escape closes that view and the second the saves panel. As top is not null, the comparison
  // also proves the panel pointer is set before it is used.
  if (top == panels.savesPanel && Shown(panels.savesPanel->qrView)) {
    Press(panels.savesPanel->qrCloseBtn);
  } else if (top == panels.settingPanel && Shown(panels.settingPanel->languageChoice)) {
    Press(panels.settingPanel->languageChoiceClose);
  } else {
    Press(top->btnClose);
  }
}

void BMGameKeys::ShowKeyList() {
  // There is one shared box, so help is ignored while it is up; otherwise the key list would
  // replace a question still waiting for its answer.
  if (!UIManager::HasInstance() || ShownBox()) return;
  UIManager::Instance().ShowOneBtnBox(LocalText("keys_title") + "\n\n" + LocalText("keys_list"), LocalText("box_ok"),
                                      nullptr);
}
