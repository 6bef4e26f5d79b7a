#pragma once
#include <functional>
#include <string>

/// The dialog that ends a failed age verification.
namespace FcmExitDialog {

/// Shows the failure text (with `tip` below it) and the button OK, which runs `onOk`; with
/// none the button quits the app.
void Show(const std::string& tip, std::function<void()> onOk = {});

}  // namespace FcmExitDialog
