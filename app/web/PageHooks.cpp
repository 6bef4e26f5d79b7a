/*
 * Connects the page's plain function callbacks to a PageHooks object. The constructor registers
 * `this` with three free functions, which cast the pointer back and forward to Stop, IsCalm and
 * Language; the destructor registers nulls instead, since `this` dangles afterwards. Answers are
 * read from the engine and the UI singletons at each call, so nothing is cached.
 */
#include "app/web/PageHooks.h"

#include "engine/core/Engine.h"
#include "engine/web/BrowserCalls.h"
#include "framework/localization/Localization.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMUpgradePanel.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"

namespace {

PageHooks& Of(void* user) { return *static_cast<PageHooks*>(user); }

void StopHook(void* user) { Of(user).Stop(); }
int CalmHook(void* user) { return Of(user).IsCalm() ? 1 : 0; }
int LanguageHook(void* user) { return Of(user).Language(); }

template <class Panel>
bool Shown(const Panel* panel) {
  // A null panel counts as hidden: a missing main panel makes IsCalm false, while a missing
  // overlay does not stand in its way.
  return panel && panel->IsShow();
}

}  // namespace

PageHooks::PageHooks(Engine& engine) : engine(engine) { beamora_page_register(this, StopHook, CalmHook, LanguageHook); }

PageHooks::~PageHooks() { beamora_page_register(nullptr, nullptr, nullptr, nullptr); }

void PageHooks::Stop() { engine.Quit(); }

// The main screen shows and nothing lies over it: no game panel and no message box.
bool PageHooks::IsCalm() const {
  // Tested first, so the panels are not read after a quit or before their manager exists.
  if (engine.hasQuit() || !BMUIManager::HasInstance()) return false;
  const BMUIManager& panels = BMUIManager::Instance();
  if (!Shown(panels.bmMainPanel)) return false;
  if (Shown(panels.settingPanel) || Shown(panels.upgradePanel) || Shown(panels.missionPanel) ||
      Shown(panels.handBookPanel) || Shown(panels.nextLevelPanel) || Shown(panels.levelPanel) ||
      Shown(panels.botsPanel)) {
    return false;
  }
  return !(UIManager::HasInstance() && Shown(UIManager::Instance().messageBoxUI));
}

int PageHooks::Language() const {
  // Without a Localization instance the answer is English, the same as for a language not listed
  // below.
  if (!Localization::HasInstance()) return 2;
  switch (Localization::Instance().curLanguage) {
    case AppLanguage::Chinese:
    case AppLanguage::ChineseSimplified: return 0;
    case AppLanguage::ChineseTraditional: return 1;
    default: return 2;
  }
}
