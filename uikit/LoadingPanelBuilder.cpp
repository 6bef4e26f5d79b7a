/*
 * Builds the waiting panel's objects in code and hands the component the ones it works on: the
 * root it switches, the spinner it turns and the text it fills.
 */
#include "uikit/LoadingPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/LoadingPanel.h"
#include "uikit/UISkin.h"

namespace {

constexpr Vector2 kSpinnerSize{180, 180};
constexpr float kSpinnerY = 70;
constexpr Vector2 kTipSize{920, 130};
constexpr float kTipY = -100;

}  // namespace

LoadingPanel& BuildLoadingPanel(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "LoadingPanel");
  LoadingPanel& panel = object.AddComponent<LoadingPanel>();
  GameObject& root = UISkin::Stretched(object, "Root");
  panel.rootRect = &RectTransform::Of(root);
  UISkin::AddImage(root, UISkin::DimSprite());

  GameObject& spinner = UISkin::Child(root, "Spinner", kSpinnerSize, {0, kSpinnerY});
  // The ring needs no pointer hits of its own, as the backdrop behind it fills the root.
  UISkin::AddImage(spinner, UISkin::LoadingSprite()).raycastTarget = false;
  panel.spinner = &spinner.transform();
  panel.loadingTip = &UISkin::AddText(UISkin::Child(root, "Tip", kTipSize, {0, kTipY}), "", UISkin::kBodySize);
  // Switched off directly, not through Hide, so UIManager hears of no hide.
  root.SetActive(false);
  return panel;
}
