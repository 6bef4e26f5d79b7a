#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextMarkup.h"
#include "uikit/BasePanelUI.h"
#include "uikit/TipPath.h"

class Image;
class Text;
class TweenPosition;

/// One floating message (fly tip): it drifts up a little at a steady speed for its whole life
/// (not at all with reduced motion), then hides itself, which hands the view back to whoever
/// showed it.
class MessageTipUI : public BasePanelUI {
 public:
  using BasePanelUI::Show;

  Image* bgImage = nullptr;
  Text* content = nullptr;
  TweenPosition* tweenPos = nullptr;  ///< its curve is the template's; ShowTip sets its ends
  float riseSpeed = 0;                ///< canvas units a second
  float fullWidth = 0;                ///< canvas units across where the screen leaves room

  /// Shows `tip`, read with `markup`, for `hideTime` seconds, rising from `start` (its centre,
  /// in its parent's units), then hides and runs `onHideCallBack`.
  void ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float hideTime, Vector2 start,
               TextMarkup markup = TextMarkup::Rich);
  /// Takes the tip away before its time, as its time running out would.
  void Dismiss();
  /// Makes the view as wide as it is made to be, or `widest` where that is less.
  void FitWidth(float widest);
  /// The path of a tip shown for `hideTime` seconds from `start`.
  TipPath PathFrom(Vector2 start, float hideTime) const;

 private:
  float Rise(float hideTime) const;
};
