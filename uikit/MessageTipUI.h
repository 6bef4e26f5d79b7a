#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextMarkup.h"
#include "uikit/BasePanelUI.h"
#include "uikit/TipPath.h"

class Image;
class Text;
class TweenPosition;

/// One floating message (fly tip): it rises at a steady speed for its whole life, then hides
/// itself, which hands the view back to whoever showed it. Every tip rises at the same speed, so
/// tips released one after another along the same path keep their distance.
class MessageTipUI : public BasePanelUI {
 public:
  using BasePanelUI::Show;

  Image* bgImage = nullptr;
  Text* content = nullptr;
  TweenPosition* tweenPos = nullptr;  ///< its curve is the template's; ShowTip sets its ends
  float riseSpeed = 0;                ///< canvas units a second

  /// Shows `tip`, read with `markup`, for `hideTime` seconds, rising from `start` (its centre,
  /// in its parent's units), then hides and runs `onHideCallBack`.
  void ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float hideTime, Vector2 start,
               TextMarkup markup = TextMarkup::Rich);
  /// The path of a tip shown for `hideTime` seconds from `start`.
  TipPath PathFrom(Vector2 start, float hideTime);
  /// What is left of the path of the tip being shown: from where it is now to its end.
  TipPath RemainingPath();
};
