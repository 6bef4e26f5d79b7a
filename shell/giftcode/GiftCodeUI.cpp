/*
 * Builds the gift-code panel and runs one entry from typing to sending. Show resets the fields and
 * keeps the caller's callback; OnOkClick checks the code and hands it with that callback to
 * GiftCodeManager. The panel registers itself there as answerPanel, which is how a refusal finds
 * its way back to ShowAnswer. OnDestroy undoes that link.
 */
#include "shell/giftcode/GiftCodeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/giftcode/CodeInput.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/UISkin.h"

namespace {

// Top down: the title plate, what the panel is for, the code, the answer, OK.
constexpr Vector2 kWindowSize{900, 720};
// Taking each y as the middle of its row, the label spans 155 to 225, the input 15 to 145, the
// answer -110 to 0 and OK -285 to -155. The gap between label and input is just 10, so a taller
// row means moving its neighbours.
constexpr Vector2 kLabelSize{780, 70};
constexpr float kLabelY = 190;
constexpr Vector2 kInputSize{760, 130};
constexpr float kInputY = 80;
constexpr Vector2 kAnswerSize{780, 110};
constexpr float kAnswerY = -55;
constexpr Vector2 kOkSize{360, 130};
constexpr float kOkY = -220;

// Hands the placeholder text back through the reference as well, since the panel fills it in later
// in the current language.
InputField& AddCodeInput(GameObject& window, Text*& placeholder) {
  GameObject& box = UISkin::Child(window, "inputField", kInputSize, {0, kInputY});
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
                    GameObject& window = UISkin::Child(root, "Panel", kWindowSize);
                    UISkin::AddSliced(window, UISkin::PanelSprite());
                    BuildTitlePlate(window, "gift_code_title");
                    UISkin::AddLocalizedText(UISkin::Child(window, "label", kLabelSize, {0, kLabelY}),
                                             "gift_code_label", UISkin::kBodySize);
                    // Here tipText is set to the field's placeholder, which UpdateText writes to.
                    ui.inputField = &AddCodeInput(window, ui.tipText);
                    ui.answerText = &UISkin::AddText(UISkin::Child(window, "answerText", kAnswerSize, {0, kAnswerY}),
                                                     "", UISkin::kBodySize, UISkin::kTextWarning);
                    auto ok = UISkin::AddButton(window, "okBtn", kOkSize, {0, kOkY}, "", UISkin::ButtonStyle::Green);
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
  // Cleared before the panel appears, so the last code and its refusal are not seen again on
  // reopening.
  if (inputField) inputField->SetText("");
  if (answerText) answerText->text.clear();
  // This is the base class's Show without arguments, made visible by the using declaration in the
  // class; it is not a recursive call.
  Show();
  gcCallBack = std::move(cb);
  UpdateText();
}

// These texts are built empty and looked up on every Show, so a language change takes effect the
// next time the panel opens.
void GiftCodeUI::UpdateText() {
  if (okText) okText->text = LocalText("gift_code_ok");
  if (tipText) tipText->text = LocalText("gift_code_tip");
}

void GiftCodeUI::OnOkClick() {
  if (!inputField) return;
  const std::string code = CodeInput::Trim(inputField->text());
  // The check is made on the trimmed code, which is also what gets sent: " ABC1234567 " has 12
  // characters but counts as 10 and passes, while nine characters with blanks around them fail.
  if (!CodeInput::IsSendable(code)) {
    ShowAnswer(LocalText("gift_code_invalid"), TextMarkup::Rich);
    inputField->SetText("");
    return;
  }
  // Removes the previous refusal, which would otherwise seem to belong to the code now being sent.
  if (answerText) answerText->text.clear();
  GiftCodeManager& manager = GiftCodeManager::Instance();
  // Set before sending, so the manager already knows where a refusal belongs when the answer
  // arrives.
  manager.answerPanel = this;
  // The callback is copied, not moved, so a second press of OK after a refusal still has it.
  manager.UseGiftCode(code, gcCallBack);
}

void GiftCodeUI::ShowAnswer(const std::string& answer, TextMarkup markup) {
  if (!answerText) return;
  answerText->text = answer;
  // Has to be set with every answer, because the line is shared: the panel's own texts are read as
  // rich text, the service's words as plain text.
  answerText->supportRichText = markup == TextMarkup::Rich;
}

void GiftCodeUI::OnDestroy() {
  // The manager may be destroyed before the panel, hence the first test. The second leaves the
  // link alone when another panel has sent a code since.
  if (GiftCodeManager::HasInstance() && GiftCodeManager::Instance().answerPanel == this) {
    GiftCodeManager::Instance().answerPanel = nullptr;
  }
}
