#include "shell/dialogs/ShellPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/privacy/PrivacyUI.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/sdk/ThanksUI.h"
#include "uikit/UIManager.h"

namespace {

// A dialog built from its template as the next sibling above `below`, laid out in its parent
// (not left where the template built it), then activated.
template <class T>
T& BuildAbove(GameObject& below, const Template& dialog) {
  T& panel = *Util::CreateItem<T>(dialog, below.transform().parent());
  RectTransform::Of(panel.gameObject()).SetSiblingIndex(RectTransform::Of(below).GetSiblingIndex() + 1);
  return panel;
}

// Awake on being added, it registers itself as the instance the panel sends codes through.
GiftCodeManager& BuildGiftCodeManager(Scene& scene) {
  return scene.CreateObject("GiftCodeManager").AddComponent<GiftCodeManager>();
}

}  // namespace

ShellPanels BuildShellPanels(UIManager& manager, GameObject& panelLayer) {
  ThanksUI& thanks = BuildAbove<ThanksUI>(panelLayer, ThanksUI::MakeTemplate());
  GiftCodeUI& giftCode = BuildAbove<GiftCodeUI>(thanks.gameObject(), GiftCodeUI::MakeTemplate());
  PrivacyUI& privacy = BuildAbove<PrivacyUI>(giftCode.gameObject(), PrivacyUI::MakeTemplate());
  manager.thanksUI = &thanks;
  if (SDKManagerV2::HasInstance()) SDKManagerV2::Instance().privacyUI = &privacy;
  return {thanks, giftCode, privacy, BuildGiftCodeManager(panelLayer.scene())};
}
