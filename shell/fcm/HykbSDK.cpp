/*
 * Ends a failed verification through its own ExitGame, which logs before quitting. The dialog's
 * callback captures this object, so it must outlive the open box.
 */
#include "shell/fcm/HykbSDK.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/fcm/FcmExitDialog.h"
#include "shell/sdk/SDKManagerV2.h"

void HykbSDK::InitSDK() {
  Log::Debug("INIT FCM SDK-------------------");
  SDKManagerV2::Instance().SdkData();
}

void HykbSDK::DoExitGame() {
  Log::Debug("do exit game");
  FcmExitDialog::Show("", [this] { ExitGame(); });
}

void HykbSDK::ExitGame() {
  Log::Debug("do exit game do application quit ----------");
  Engine::Get().Subsystem<Platform>().Quit();
}
