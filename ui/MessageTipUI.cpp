/*
 * Replays one pooled tip view: the drift is rewound and stretched to the display time, then a
 * timer hides the view.
 */
#include "ui/MessageTipUI.h"

#include <utility>

#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"

void MessageTipUI::ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float hideTime,
                           TextMarkup markup) {
  if (tweenPos) {
    tweenPos->ResetToBeginning();
    tweenPos->duration = hideTime;
    tweenPos->PlayForward();
  }
  Show(std::move(onHideCallBack));
  if (content) {
    content->text = tip;
    content->supportRichText = markup == TextMarkup::Rich;
  }
  // Drops a hide left from an earlier showing, which would cut this one short.
  CancelInvoke();
  Invoke("Hide", hideTime, [this] { Hide(); });
}
