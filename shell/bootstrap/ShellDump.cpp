/*
 * Gathers what a dump reports about the shell from Main, the platform and the shell's interface.
 */
#include "shell/bootstrap/ShellDump.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/dialogs/ShellUiHost.h"

ShellDumpState TakeShellDumpState() {
  ShellDumpState state;
  if (Singleton<Main>::HasInstance()) {
    state.channel = std::string(ToName(Main::Instance().channelType));
    state.utid = Main::Instance().utid;
  }
  Platform& platform = Engine::Get().Subsystem<Platform>();
  // Both lists are taken, not just read, so a second caller would miss what the first one
  // received.
  state.openedUrls = platform.TakeOpenedUrls();
  state.toasts = platform.TakeToasts();
  state.messageBox = ShellUiHost::Get().messageBox();
  return state;
}
