/*
 * Stores the client id and the login mode, and sends a failed verification to the shared exit
 * dialog.
 */
#include "shell/fcm/TapFcm.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "shell/fcm/FcmExitDialog.h"

void TapFcm::InitFCM(const std::string& cId, bool tap) {
  Log::Debug(fmt::format("cid: {0}  使用Tap快速认证:{1}", cId, tap ? "True" : "False"));
  clientId = cId;
  tapLogin = tap;
}

void TapFcm::DoExitGame(const std::string& tip) { FcmExitDialog::Show(tip); }
