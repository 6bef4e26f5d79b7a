/*
 * Forwards the settings panel's requests to the app object or to the gift-code panel. The app
 * object is looked up on every call, so a shell that comes up later is picked up.
 */
#include "shell/dialogs/ShellSettingLinks.h"

#include <string>

#include "engine/core/Log.h"
#include "shell/bootstrap/Main.h"
#include "shell/giftcode/GiftCodeUI.h"

namespace {

// The shell's app object; none, with a log line, where the shell is not running.
Main* Shell(const char* action) {
  if (Main::HasInstance()) return &Main::Instance();
  Log::Warning(std::string("settings: no app shell; cannot ") + action);
  return nullptr;
}

}  // namespace

void ShellSettingLinks::OpenPrivacy() {
  if (Main* shell = Shell("open the privacy policy")) shell->OpenPrivacy();
}

void ShellSettingLinks::OpenUserAgreement() {
  if (Main* shell = Shell("open the user agreement")) shell->OpenUserAgreement();
}

void ShellSettingLinks::OpenGiftCode(GiftRedeemed redeemed) {
  if (!giftCode) {
    Log::Warning("settings: no gift-code panel; cannot redeem a code");
    return;
  }
  // The callback moves into the listener and receives only the content_obj list of each answer.
  giftCode->Show([redeemed = std::move(redeemed)](const GCResponseData& data) { redeemed(data.content_obj); });
}

// Stays silent without a panel, since there is then nothing to close.
void ShellSettingLinks::CloseGiftCode() {
  if (giftCode) giftCode->Hide();
}
