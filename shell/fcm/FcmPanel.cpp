/*
 * Builds the age-verification panel and turns the service's result codes into actions. A press of
 * the login button runs InitSDK, which copies the ids into the panel before the later login steps.
 * Results come in separately through OnFcmResult, which either closes the panel, resets the
 * player's time id, opens the exit dialog or does nothing.
 */
#include "shell/fcm/FcmPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/bootstrap/Main.h"
#include "shell/fcm/FcmExitDialog.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/util/KVToast.h"
#include "uikit/UISkin.h"
#include "framework/localization/Localization.h"

namespace {

// The failures the service reports that end the game; each has its tip "fcm_tip_<code>".
bool EndsGame(int code) { return code == 1000 || code == 1030 || code == 1050 || code == 1200 || code == 9002; }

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
                    // The root is hidden rather than the object that carries the panel, and
                    // rootRect points at that same root.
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
  // Without SDK data the three fields keep what they held, empty strings on a new panel, and
  // InitSDK still goes on.
  if (!data) return;
  clientId = data->tapClientId;
  clientToken = data->tapClientToken;
  serverUrl = data->tapServerUrl;
}

void FcmPanel::InitFcm() { Log::Debug("初始化防沉迷"); }

// No handler is passed on, so the dialog's button falls back to quitting the app.
void FcmPanel::DoExitGame(const std::string& tip) { FcmExitDialog::Show(tip); }

void FcmPanel::OnFcmResult(int code, const std::string& errorMsg) {
  Log::Debug("code : " + std::to_string(code));
  Log::Debug("errorMsg : " + errorMsg);
  if (code == 500) {
    Log::Debug("已实名，可进入游戏");
    KVToast::Toast::ShowToast(LocalText("fcm_verified"), false);
    Hide();
    return;
  }
  // The panel is not hidden on this path, unlike after code 500.
  if (code == 1001) {
    Main::Instance().ResetUtid();
    return;
  }
  // Code 1030, for example, shows the text "fcm_tip_1030", so a code added to EndsGame needs a
  // text under the matching key. A code outside that list, such as 1002, ends here with no more
  // than the log lines.
  if (EndsGame(code)) DoExitGame(LocalText("fcm_tip_" + std::to_string(code)));
}
