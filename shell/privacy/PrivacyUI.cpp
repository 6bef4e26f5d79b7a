/*
 * Builds the consent panel and connects its links and buttons to the pages and callbacks behind
 * them. MakeTemplate creates the objects and leaves the root hidden, and BtnEvent registers the
 * link phrases and button listeners. ShowPrivacyUI then supplies the statement, labels and
 * callbacks before it opens the panel. The listeners read the callback fields when pressed, so one
 * wiring serves every later call of ShowPrivacyUI.
 */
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
#include "uikit/UISkin.h"
#include "framework/localization/Localization.h"

namespace {

// A link phrase as the statement of the current language writes it; the Chinese phrase when the
// language file has none.
std::string LinkPhrase(const std::string& key, std::string_view chinese) {
  const std::string phrase = Localization::Instance().GetString(key);
  return phrase.empty() ? std::string(chinese) : phrase;
}

void Open(const std::string& url) { Engine::Get().Subsystem<Platform>().OpenURL(url); }

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the pattern cannot
  // loop forever. Replacing "GameName" at position 0 with "GameName 2" continues at position 10.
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
                    hyper.text = LocalText("privacy_statement");
                    hyper.fontSize = UISkin::kBodySize;
                    hyper.color = UISkin::kTextLight;
                    // Both pointers name the same component: links are registered through
                    // hyperText and the statement is written through privacyText, so new text also
                    // changes where the links are found.
                    ui.hyperText = &hyper;
                    ui.privacyText = &hyper;
                    auto ok = UISkin::AddButton(window, "okButton", {340, 130}, {200, -420}, LocalText("privacy_agree"),
                                                UISkin::ButtonStyle::Green);
                    auto cancel = UISkin::AddButton(window, "cancelButton", {340, 130}, {-200, -420},
                                                    LocalText("privacy_refuse"));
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
    // Phrases can be registered before the final statement is set, because the text rebuilds its
    // tappable regions when it changes. A phrase must match the statement's wording exactly to
    // become a link. The address is read at the tap, not here.
    hyperText->OnClick(LinkPhrase("privacy_policy_link", privacyStr), hyperColor,
                       [](const std::string&) { Open(BuildSettings::Current().privacyUrl); });
    hyperText->OnClick(LinkPhrase("privacy_agreement_link", userAgreementStr), hyperColor,
                       [](const std::string&) { Open(BuildSettings::Current().userAgreementUrl); });
  }
  if (okButton) {
    okButton->onClick.AddListener([this] {
      // The callback is copied before it runs, so it may replace OKCallBack, for instance through
      // ShowPrivacyUI, without destroying the function being executed. An empty callback is
      // skipped and the panel still closes.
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
  // Starts from the localized statement each time, not from the text on screen, where an earlier
  // call has already replaced the placeholder.
  if (privacyText) privacyText->text = ReplaceAll(LocalText("privacy_statement"), "GameName", TitleName());
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  // An empty label keeps the one already there, be it the template's or that of an earlier call.
  if (okText && !ok.empty()) okText->text = ok;
  if (cancelText && !cancel.empty()) cancelText->text = cancel;
  Show();
}

std::string PrivacyUI::TitleName() const {
  // Looked up without creating a Main: the panel may show before the shell's objects run.
  Main* main = Engine::Get().FindFirstActive<Main>();
  const ZozavEridData* entry = main ? main->GetCurZozavEridData() : nullptr;
  // A missing Main, a missing catalogue entry and an entry with an empty name all fall back to
  // appName.
  return entry && !entry->name.empty() ? entry->name : appName;
}
