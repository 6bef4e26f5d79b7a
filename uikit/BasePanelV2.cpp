/*
 * Runs a pop-up's open and close as one scale tween whose handle Show and Hide share. Each reports
 * to UIManager and kills the running tween before starting its own, so the latest call decides how
 * the panel ends up. The main root goes on before the growth starts and off only in FinishHide,
 * once the shrink has completed. Init must run before the first Show, since it puts the animation
 * root at scale 0.
 */
#include "uikit/BasePanelV2.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LanguageChange.h"
#include "uikit/UIManager.h"

namespace {

// Start and OnDestroy both build the handler here, so the one unwatched is bound to the same
// method and panel as the one watched.
KVEvent::EventHandler ChangeHandler(BasePanelV2& panel) {
  return KVEvent::EventHandler::Bind<&BasePanelV2::OnLanguageChange>(panel);
}

}  // namespace

void BasePanelV2::Start() {
  Init();
  LanguageChange::Watch(ChangeHandler(*this));
}

void BasePanelV2::OnDestroy() {
  LanguageChange::Unwatch(ChangeHandler(*this));
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenHidden(*this);
}

RectTransform* BasePanelV2::CurRectTransform() {
  if (!curRectTransform) curRectTransform = gameObject().GetComponent<RectTransform>();
  return curRectTransform;
}

void BasePanelV2::Init() {
  BtnEvent();
  if (aniRoot) aniRoot->transform().SetLocalScale(Vector3::Zero());
}

void BasePanelV2::Show(BtnEventCallBack onHideCallBack) {
  Show();
  panelHideEvent = std::move(onHideCallBack);
}

void BasePanelV2::Show() {
  if (mainRoot) mainRoot->gameObject().SetActive(true);
  closing = false;
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenShown(*this);
  // Without this, a shrink still under way would go on to FinishHide and switch off the panel just
  // shown.
  tw.Kill();
  if (!aniRoot) return;
  tw = Engine::Get().Tweens().Scale(aniRoot->transform(), {openScale, openScale, openScale}, aniDurTime);
  tw.SetEase(Ease::OutBack);
}

void BasePanelV2::Hide() {
  closing = true;
  if (UIManager::HasInstance()) UIManager::Instance().OnScreenHidden(*this);
  tw.Kill();
  // With nothing to animate, the hide completes inside this call and the callback runs before Hide
  // returns.
  if (!aniRoot) {
    FinishHide();
    return;
  }
  tw = Engine::Get().Tweens().Scale(aniRoot->transform(), Vector3::Zero(), aniDurTime);
  tw.SetEase(Ease::InBack).OnComplete([this] { FinishHide(); });
}

// The root goes off before the callback runs, so the callback already sees IsShow() false.
void BasePanelV2::FinishHide() {
  if (mainRoot) mainRoot->gameObject().SetActive(false);
  // A copy, so a callback that shows the panel again with a new callback is safe.
  if (BtnEventCallBack callBack = panelHideEvent) callBack();
}

bool BasePanelV2::IsShow() const { return mainRoot && mainRoot->gameObject().activeSelf(); }

void BasePanelV2::SetAsFirst() {
  if (RectTransform* rect = CurRectTransform()) rect->SetAsFirstSibling();
}

void BasePanelV2::SetAsLast() {
  if (RectTransform* rect = CurRectTransform()) rect->SetAsLastSibling();
}
