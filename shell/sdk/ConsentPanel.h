#pragma once
#include <functional>
#include <string>

/// The first-start privacy consent as the earlier SDK manager asks for it; the privacy panel
/// implements it.
class ConsentPanel {
 public:
  using BtnEventCallBack = std::function<void()>;

  virtual ~ConsentPanel() = default;
  /// Shows the consent with the two button labels; agree hides the panel after its callback,
  /// refuse leaves it open.
  virtual void ShowPrivacyUI(const std::string& ok, const std::string& cancel, BtnEventCallBack okCallBack,
                             BtnEventCallBack cancelCallBack) = 0;
};
