#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/TextMarkup.h"

class ThanksUI;

/// What the message box shows while it is up: its text and its button labels.
struct MessageBoxState {
  bool shown = false;
  std::string content;
  std::vector<std::string> buttons;
};

/// The interface services the shell calls: the one-button message box, fly tips, game icons and
/// the thank-you letter. The game's UIManager serves them in the game scene; the start-up box of
/// the first scene serves them before it.
class ShellUi {
 public:
  using BtnEventCallBack = std::function<void()>;

  virtual ~ShellUi() = default;
  /// Shows the modal box with one button; the button runs `callBack` and hides the box. An empty
  /// `btnText` keeps the button's current label.
  virtual void ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack callBack) = 0;
  /// Queues a floating message that stays `durTime` seconds, read with `markup`.
  virtual void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) = 0;
  /// The icon "UI/Art/ICON/" + iconName, or an empty sprite (with an error line) when missing.
  virtual Sprite GetGameIcon(const std::string& iconName) = 0;
  /// The thank-you letter panel, or none when this interface has none.
  virtual ThanksUI* thanksUI() = 0;
  virtual MessageBoxState messageBox() const = 0;
};
