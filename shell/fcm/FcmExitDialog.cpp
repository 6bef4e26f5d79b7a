#include "shell/fcm/FcmExitDialog.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "shell/dialogs/ShellUiHost.h"

namespace FcmExitDialog {

void Show(const std::string& tip) {
  ShellUiHost::Get().ShowOneBtnBox(kText + tip, "确定", [] { Engine::Get().Subsystem<Platform>().Quit(); });
}

}  // namespace FcmExitDialog
