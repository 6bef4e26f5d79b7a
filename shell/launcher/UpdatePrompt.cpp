#include "shell/launcher/UpdatePrompt.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/launcher/UpdateCheck.h"
#include "framework/localization/Localization.h"

namespace {

// The address comes from the version service: only a web page is opened, never a file or
// another app's scheme.
bool IsWebPage(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

void UpdatePrompt::Start() {
  if (updateBtn) {
    updateBtn->onClick.AddListener([this] {
      if (IsWebPage(downloadUrl)) Engine::Get().Subsystem<Platform>().OpenURL(downloadUrl);
      else Log::Warning("the update's download address is not a web page; nothing opened");
    });
  }
}

void UpdatePrompt::Show(const CheckUpdateResultData& result) {
  downloadUrl = result.download_url;
  if (tipText) tipText->text = result.tiptxt.empty() ? LocalText("update_tip") : result.tiptxt;
  if (root) root->SetActive(true);
}
