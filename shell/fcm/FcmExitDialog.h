#pragma once
#include <string>

/// The dialog that ends a failed age verification.
namespace FcmExitDialog {

inline constexpr const char* kText = "\n\n防沉迷认证失败\n无法进入游戏\n\n";

/// Shows kText + tip with the button "确定", which quits the app.
void Show(const std::string& tip);

}  // namespace FcmExitDialog
