#include "ui/MessageTipBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "ui/MessageTipUI.h"
#include "ui/UISkin.h"

namespace {

constexpr Vector2 kTipSize{820, 116};
constexpr float kTextInset = 30;
constexpr Vector3 kDriftFrom{0, 140, 0};
constexpr Vector3 kDriftTo{0, 360, 0};

void BuildTip(GameObject& object) {
  RectTransform::Of(object).SetSizeDelta(kTipSize);
  MessageTipUI& tip = object.AddComponent<MessageTipUI>();
  GameObject& root = UISkin::Stretched(object, "Root");
  tip.rootRect = &RectTransform::Of(root);
  tip.bgImage = &UISkin::AddSliced(root, UISkin::TipBackSprite());
  tip.bgImage->raycastTarget = false;
  tip.content = &UISkin::AddText(UISkin::Stretched(root, "Content", kTextInset), "", UISkin::kTipSize,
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
