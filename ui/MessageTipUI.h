#pragma once
#include <string>

#include "engine/ui/TextMarkup.h"
#include "ui/BasePanelUI.h"

class Image;
class Text;
class TweenPosition;

/// One floating message (fly tip): it drifts along its position tween for its whole life,
/// then hides itself, which hands the view back to whoever showed it.
class MessageTipUI : public BasePanelUI {
 public:
  using BasePanelUI::Show;

  Image* bgImage = nullptr;
  Text* content = nullptr;
  TweenPosition* tweenPos = nullptr;  ///< its start, end and curve are the template's

  /// Shows `tip`, read with `markup`, for `hideTime` seconds, then hides and runs `onHideCallBack`.
  void ShowTip(const std::string& tip, BtnEventCallBack onHideCallBack, float hideTime,
               TextMarkup markup = TextMarkup::Rich);
};
