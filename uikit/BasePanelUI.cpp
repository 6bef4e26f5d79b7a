#include "uikit/BasePanelUI.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LanguageChange.h"
#include "uikit/UIManager.h"

namespace {

KVEvent::EventHandler ChangeHandler(BasePanelUI& panel) {
  return KVEvent::EventHandler::Bind<&BasePanelUI::OnLanguageChange>(panel);
}

}  // namespace

void BasePanelUI::Start() {
  Init();
  LanguageChange::Watch(ChangeHandler(*this));
}

void BasePanelUI::OnDestroy() {
  LanguageChange::Unwatch(ChangeHandler(*this));
  NoteHidden();
}

// The fly tips follow the screens: a screen shown on top takes the tips of the one below away,
// and a screen that goes takes its own.
void BasePanelUI::NoteShown() {
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenShown(*this);
}

void BasePanelUI::NoteHidden() {
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenHidden(*this);
}

RectTransform* BasePanelUI::CurRectTransform() {
  if (!curRectTransform) curRectTransform = gameObject().GetComponent<RectTransform>();
  return curRectTransform;
}

void BasePanelUI::Init() { BtnEvent(); }

void BasePanelUI::BtnEvent() {
  if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); });
}

void BasePanelUI::Show(BtnEventCallBack onHideCallBack) {
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelUI::Show() {
  if (rootRect) rootRect->gameObject().SetActive(true);
  NoteShown();
}

void BasePanelUI::Hide() {
  if (rootRect) rootRect->gameObject().SetActive(false);
  NoteHidden();
  // A copy, so a callback that shows the panel again with a new callback is safe.
  if (BtnEventCallBack callBack = panelHideEvent) callBack();
}

void BasePanelUI::OnClose() {
  if (rootRect) rootRect->gameObject().SetActive(false);
  NoteHidden();
  OnRealse();
}

void BasePanelUI::OnRealse() { Engine::Get().Destroy(gameObject()); }

bool BasePanelUI::IsShow() const { return rootRect && rootRect->gameObject().activeSelf(); }

void BasePanelUI::SetAsFirst() {
  if (RectTransform* rect = CurRectTransform()) rect->SetAsFirstSibling();
}

void BasePanelUI::SetAsLast() {
  if (RectTransform* rect = CurRectTransform()) rect->SetAsLastSibling();
}
