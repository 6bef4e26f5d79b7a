#include "shell/fcm/FcmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/bootstrap/Main.h"
#include "shell/fcm/FcmExitDialog.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/util/KVToast.h"
#include "ui/UISkin.h"

namespace {

// The tip of the exit dialog for each failure the service reports.
const char* ExitTip(int code) {
  switch (code) {
    case 1000: return "退出账号";
    case 1030: return "未成年玩家当前无法进行游戏";
    case 1050: return "用户无可玩时长";
    case 1200: return "数据请求失败";
    case 9002: return "实名过程中点击了关闭实名窗";
    default: return nullptr;
  }
}

}  // namespace

Template FcmPanel::MakeTemplate() {
  return Template{"FcmPanel",
                  [](GameObject& object) {
                    FcmPanel& panel = object.AddComponent<FcmPanel>();
                    RectTransform& own = RectTransform::Of(object);
                    own.SetAnchors({0, 0}, {1, 1});
                    own.SetSizeDelta({0, 0});
                    GameObject& root = UISkin::Stretched(object, "Root");
                    UISkin::AddImage(root, UISkin::DimSprite());
                    panel.tapLoginBtn = &UISkin::AddButton(root, "tapLoginBtn", {520, 150}, {0, 0}, "TapTap",
                                                           UISkin::ButtonStyle::Green)
                                             .button;
                    panel.rootRect = &RectTransform::Of(root);
                    root.SetActive(false);
                  },
                  false};
}

void FcmPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (tapLoginBtn) tapLoginBtn->onClick.AddListener([this] { InitSDK(); });
}

void FcmPanel::InitSDK() {
  InitId();
  InitFcm();
  CheckLogin();
}

void FcmPanel::InitId() {
  const SDKDataV2* data = SDKManagerV2::Instance().SdkData();
  if (!data) return;
  clientId = data->tapClientId;
  clientToken = data->tapClientToken;
  serverUrl = data->tapServerUrl;
}

void FcmPanel::InitFcm() { Log::Debug("初始化防沉迷"); }

void FcmPanel::DoExitGame(const std::string& tip) { FcmExitDialog::Show(tip); }

void FcmPanel::OnFcmResult(int code, const std::string& errorMsg) {
  Log::Debug("code : " + std::to_string(code));
  Log::Debug("errorMsg : " + errorMsg);
  if (code == 500) {
    Log::Debug("已实名，可进入游戏");
    KVToast::Toast::ShowToast("已实名，可进入游戏", false);
    Hide();
    return;
  }
  if (code == 1001) {
    Main::Instance().ResetUtid();
    return;
  }
  if (const char* tip = ExitTip(code)) DoExitGame(tip);
}
