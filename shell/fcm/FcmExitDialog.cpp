/*
 * Joins the fixed failure text and the tip into one box, and supplies a quitting action when the
 * caller passes none.
 */
#include "shell/fcm/FcmExitDialog.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/localization/Localization.h"
#include "shell/dialogs/ShellUiHost.h"

namespace FcmExitDialog {

void Show(const std::string& tip, std::function<void()> onOk) {
  if (!onOk) onOk = [] { Engine::Get().Subsystem<Platform>().Quit(); };
  ShellUiHost::Get().ShowOneBtnBox(LocalText("fcm_exit_text") + tip, LocalText("box_ok"), std::move(onOk));
}

}  // namespace FcmExitDialog
