#include "shell/giftcode/GiftCodeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/giftcode/CodeInput.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "uikit/UISkin.h"

namespace {

constexpr float tipSeconds = 2.0f;

InputField& AddCodeInput(GameObject& window, Text*& placeholder) {
  GameObject& box = UISkin::Child(window, "inputField", {760, 130}, {0, 60});
  UISkin::AddSliced(box, UISkin::TipBackSprite());
  InputField& field = box.AddComponent<InputField>();
  field.textComponent = &UISkin::AddText(UISkin::Stretched(box, "Text", 24), "", UISkin::kBodySize, UISkin::kTextWhite);
  placeholder = &UISkin::AddText(UISkin::Stretched(box, "Placeholder", 24), "", UISkin::kBodySize, UISkin::kTextShade);
  field.placeholder = placeholder;
  return field;
}

}  // namespace

Template GiftCodeUI::MakeTemplate() {
  return Template{"GiftCodeUI",
                  [](GameObject& object) {
                    GiftCodeUI& ui = object.AddComponent<GiftCodeUI>();
                    RectTransform& own = RectTransform::Of(object);
                    own.SetAnchors({0, 0}, {1, 1});
                    own.SetSizeDelta({0, 0});
                    GameObject& root = UISkin::Stretched(object, "Root");
                    UISkin::AddImage(root, UISkin::DimSprite());
                    GameObject& window = UISkin::Child(root, "Panel", {900, 560});
                    UISkin::AddSliced(window, UISkin::PanelSprite());
                    ui.inputField = &AddCodeInput(window, ui.tipText);
                    auto ok = UISkin::AddButton(window, "okBtn", {360, 130}, {0, -150}, "", UISkin::ButtonStyle::Green);
                    ui.okBtn = &ok.button;
                    ui.okText = &ok.label;
                    ui.backBtn = &UISkin::AddCloseButton(window, "backBtn");
                    ui.rootRect = &RectTransform::Of(root);
                    root.SetActive(false);
                  },
                  false};
}

void GiftCodeUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (backBtn) backBtn->onClick.AddListener([this] { Hide(); });
  if (okBtn) okBtn->onClick.AddListener([this] { OnOkClick(); });
}

void GiftCodeUI::Show(GiftCodeCallBack cb) {
  if (inputField) inputField->SetText("");
  Show();
  gcCallBack = std::move(cb);
  UpdateText();
}

void GiftCodeUI::UpdateText() {
  if (okText) okText->text = LocalText("gift_code_ok");
  if (tipText) tipText->text = LocalText("gift_code_tip");
}

void GiftCodeUI::OnOkClick() {
  if (!inputField) return;
  const std::string code = CodeInput::Trim(inputField->text());
  if (!CodeInput::IsSendable(code)) {
    ShellUiHost::Get().ShowFlyTip(LocalText("gift_code_invalid"), tipSeconds);
    inputField->SetText("");
    return;
  }
  GiftCodeManager::Instance().UseGiftCode(code, gcCallBack);
}
