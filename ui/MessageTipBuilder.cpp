#include "ui/MessageTipBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "ui/MessageTipUI.h"
#include "ui/UISkin.h"

namespace {

// The pill's art is drawn for its native height of 56 pixels: the tip is laid out at about that
// height and its body scaled up as a whole, so the ends stay round.
constexpr Vector2 kViewSize{410, 58};
constexpr float kBodyScale = 2;
constexpr float kTextInset = 16;
// Far enough that a tip released 0.3 s after another has risen clear of it.
constexpr Vector3 kDriftFrom{0, -40, 0};
constexpr Vector3 kDriftTo{0, 480, 0};

void BuildTip(GameObject& object) {
  RectTransform::Of(object).SetSizeDelta(kViewSize);
  MessageTipUI& tip = object.AddComponent<MessageTipUI>();
  GameObject& root = UISkin::Stretched(object, "Root");
  root.transform().localScale = {kBodyScale, kBodyScale, 1};
  tip.rootRect = &RectTransform::Of(root);
  tip.bgImage = &UISkin::AddSliced(root, UISkin::TipBackSprite());
  tip.bgImage->raycastTarget = false;
  tip.content = &UISkin::AddText(UISkin::Stretched(root, "Content", kTextInset), "", UISkin::kTipSize / kBodyScale,
                                 UISkin::kTextWhite);
  root.SetActive(false);

  TweenPosition& drift = object.AddComponent<TweenPosition>();
  drift.from = kDriftFrom;
  drift.to = kDriftTo;
  drift.easeType = Ease::OutQuad;
  drift.SetEnabled(false);
  tip.tweenPos = &drift;
}

}  // namespace

Template MessageTipTemplate() { return Template{"MessageTip", BuildTip, false}; }
