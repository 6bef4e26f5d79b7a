#include "uikit/MessageTipBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "uikit/MessageTipUI.h"
#include "uikit/UISkin.h"

namespace {

// The pill's art is drawn for its native height of 56 pixels: the tip is laid out at about that
// height and its body scaled up as a whole, so the ends stay round.
constexpr Vector2 kBodySize{420, 58};
constexpr float kBodyScale = 1.4f;
constexpr Vector2 kViewSize = kBodySize * kBodyScale;
constexpr float kTextInset = 16;
// A tip drifts up this many units a second, a sign of life that keeps it in its screen's place.
constexpr float kRiseSpeed = 6;

void BuildTip(GameObject& object) {
  RectTransform::Of(object).SetSizeDelta(kViewSize);
  MessageTipUI& tip = object.AddComponent<MessageTipUI>();
  tip.riseSpeed = kRiseSpeed;
  tip.fullWidth = kViewSize.x;
  GameObject& root = UISkin::Child(object, "Root", kBodySize);
  root.transform().SetLocalScale({kBodyScale, kBodyScale, 1});
  tip.rootRect = &RectTransform::Of(root);
  tip.bgImage = &UISkin::AddSliced(root, UISkin::TipBackSprite());
  tip.bgImage->raycastTarget = false;
  tip.content = &UISkin::AddText(UISkin::Stretched(root, "Content", kTextInset), "", UISkin::kTipSize / kBodyScale,
                                 UISkin::kTextWhite);
  root.SetActive(false);

  TweenPosition& drift = object.AddComponent<TweenPosition>();
  drift.easeType = Ease::Linear;
  drift.SetEnabled(false);
  tip.tweenPos = &drift;
}

}  // namespace

Template MessageTipTemplate() { return Template{"MessageTip", BuildTip, false}; }
