/*
 * Answers the gift-code code's questions by reading the shell's singletons afresh at each call, so
 * nothing is cached here and a later login shows at once.
 */
#include "shell/giftcode/ShellGiftCodeHost.h"

#include "engine/core/Log.h"
#include "shell/bootstrap/Main.h"
#include "shell/fcm/HykbSDK.h"
#include "shell/fcm/TapSDK.h"
#include "shell/sdk/SDKManagerV2.h"
#include "uikit/LoadingPanel.h"
#include "uikit/UIManager.h"

EChannelType ShellGiftCodeHost::Channel() const { return Main::Instance().channelType; }

std::string ShellGiftCodeHost::TapClientId() const {
  const SDKDataV2* data = SDKManagerV2::Instance().SdkData();
  // Without SDK data the id is an empty string, so callers need no null check.
  return data ? data->tapClientId : std::string();
}

std::string ShellGiftCodeHost::Utid() const { return Main::Instance().utid; }

std::string ShellGiftCodeHost::TapCharacterId() const { return TapSDK::Instance().characterId; }

std::string ShellGiftCodeHost::KbUserId() const { return HykbSDK::Instance().kbUserId; }

void ShellGiftCodeHost::ShowLoading(const std::string& text) {
  // A missing panel is not an error: the text goes to the log instead.
  if (LoadingPanel* panel = UIManager::Instance().loadingPanel) return panel->Show(text);
  Log::Warning("no loading panel for: " + text);
}

void ShellGiftCodeHost::HideLoading() {
  if (LoadingPanel* panel = UIManager::Instance().loadingPanel) panel->Hide();
}
