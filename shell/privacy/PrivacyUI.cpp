#include "shell/privacy/PrivacyUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/bootstrap/Main.h"
#include "shell/privacy/PrivacyHyperText.h"
#include "shell/settings/BuildSettings.h"
#include "ui/UISkin.h"

namespace {

constexpr const char* statement =
    "欢迎来到GameName！\n\n我们非常重视您的个人信息和隐私保护。在您使用GameName之前，请仔细阅读"
    "《隐私政策》和《用户协议》，了解我们如何收集、使用和保护您的信息。\n\n点击“同意”即表示您已阅读并同意"
    "上述协议的全部内容。";

void Open(const std::string& url) { Engine::Get().Subsystem<Platform>().OpenURL(url); }

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

Template PrivacyUI::MakeTemplate() {
  return Template{"PrivacyUI",
                  [](GameObject& object) {
                    PrivacyUI& ui = object.AddComponent<PrivacyUI>();
                    RectTransform& own = RectTransform::Of(object);
                    own.SetAnchors({0, 0}, {1, 1});
                    own.SetSizeDelta({0, 0});
                    GameObject& root = UISkin::Stretched(object, "Root");
                    UISkin::AddImage(root, UISkin::DimSprite());
                    GameObject& window = UISkin::Child(root, "Panel", {940, 1100});
                    UISkin::AddSliced(window, UISkin::PanelSprite());
                    GameObject& textObject = UISkin::Child(window, "hyperText", {820, 760}, {0, 100});
                    PrivacyHyperText& hyper = textObject.AddComponent<PrivacyHyperText>();
                    hyper.text = statement;
                    hyper.fontSize = UISkin::kBodySize;
                    hyper.color = UISkin::kTextLight;
                    ui.hyperText = &hyper;
                    ui.privacyText = &hyper;
                    auto ok = UISkin::AddButton(window, "okButton", {340, 130}, {200, -420}, "同意",
                                                UISkin::ButtonStyle::Green);
                    auto cancel = UISkin::AddButton(window, "cancelButton", {340, 130}, {-200, -420}, "拒绝");
                    ui.okButton = &ok.button;
                    ui.okText = &ok.label;
                    ui.cancelButton = &cancel.button;
                    ui.cancelText = &cancel.label;
                    ui.rootRect = &RectTransform::Of(root);
                    root.SetActive(false);
                  },
                  false};
}

void PrivacyUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (hyperText) {
    hyperText->OnClick(std::string(privacyStr), hyperColor,
                       [](const std::string&) { Open(BuildSettings::Current().privacyUrl); });
    hyperText->OnClick(std::string(userAgreementStr), hyperColor,
                       [](const std::string&) { Open(BuildSettings::Current().userAgreementUrl); });
  }
  if (okButton) {
    okButton->onClick.AddListener([this] {
      if (BtnEventCallBack callBack = OKCallBack) callBack();
      Hide();
    });
  }
  if (cancelButton) {
    cancelButton->onClick.AddListener([this] {
      if (BtnEventCallBack callBack = CancelCallBack) callBack();
    });
  }
}

void PrivacyUI::ShowPrivacyUI(const std::string& ok, const std::string& cancel, BtnEventCallBack okCallBack,
                              BtnEventCallBack cancelCallBack) {
  if (privacyText) privacyText->text = ReplaceAll(privacyText->text, "GameName", TitleName());
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  if (okText && !ok.empty()) okText->text = ok;
  if (cancelText && !cancel.empty()) cancelText->text = cancel;
  Show();
}

std::string PrivacyUI::TitleName() const {
  // Looked up without creating a Main: the panel may show before the shell's objects run.
  Main* main = Engine::Get().FindFirstActive<Main>();
  const ZozavEridData* entry = main ? main->GetCurZozavEridData() : nullptr;
  return entry && !entry->name.empty() ? entry->name : appName;
}
