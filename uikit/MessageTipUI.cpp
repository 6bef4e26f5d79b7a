#include "uikit/MessageTipUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "uikit/UIManager.h"

float MessageTipUI::Rise(float hideTime) const {
  const bool still = UIManager::HasInstance() && UIManager::Instance().reducedMotion;
  return still ? 0 : riseSpeed * hideTime;
}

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

// The hide it had coming is called off, so that it never hides the tip the view shows next.
void MessageTipUI::Dismiss() {
  CancelInvoke();
  Hide();
}

// The body keeps its own scale, so its width follows the view's by that scale.
void MessageTipUI::FitWidth(float widest) {
  RectTransform& view = RectTransform::Of(gameObject());
  const float width = fullWidth > 0 ? std::min(fullWidth, widest) : widest;
  view.SetSizeDelta({width, view.sizeDelta().y});
  if (!rootRect) return;
  const float bodyScale = rootRect->transform().localScale().x;
  if (bodyScale > 0) rootRect->SetSizeDelta({width / bodyScale, rootRect->sizeDelta().y});
}

TipPath MessageTipUI::PathFrom(Vector2 start, float hideTime) const {
  return {start, RectTransform::Of(gameObject()).Size(), Rise(hideTime)};
}
