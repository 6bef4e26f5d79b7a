#include "shell/launcher/UpdatePrompt.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/launcher/UpdateCheck.h"

namespace {

constexpr const char* defaultTip = "发现新版本，请更新后继续游戏";

}  // namespace

void UpdatePrompt::Start() {
  if (updateBtn) {
    updateBtn->onClick.AddListener([this] { Engine::Get().Subsystem<Platform>().OpenURL(downloadUrl); });
  }
}

void UpdatePrompt::Show(const CheckUpdateResultData& result) {
  downloadUrl = result.download_url;
  if (tipText) tipText->text = result.tiptxt.empty() ? defaultTip : result.tiptxt;
  if (root) root->SetActive(true);
}
