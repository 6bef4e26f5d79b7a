#include "uikit/MessageTipUI.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"

void MessageTipUI::ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float hideTime, Vector2 start,
                           TextMarkup markup) {
  if (tweenPos) {
    tweenPos->from = {start.x, start.y, 0};
    tweenPos->to = {start.x, start.y + Rise(hideTime), 0};
    tweenPos->ResetToBeginning();
    tweenPos->duration = hideTime;
    tweenPos->PlayForward();
  }
  Show(std::move(onHideCallBack));
  if (content) {
    content->text = tip;
    content->supportRichText = markup == TextMarkup::Rich;
  }
  CancelInvoke();
  Invoke("Hide", hideTime, [this] { Hide(); });
}

TipPath MessageTipUI::PathFrom(Vector2 start, float hideTime) {
  return {start, RectTransform::Of(gameObject()).Size(), Rise(hideTime)};
}

TipPath MessageTipUI::RemainingPath() {
  const Vector2 now = transform().localPosition().XY();
  const float end = tweenPos ? tweenPos->to.y : now.y;
  return {now, RectTransform::Of(gameObject()).Size(), end - now.y};
}
