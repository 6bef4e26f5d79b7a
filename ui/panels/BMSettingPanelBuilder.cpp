#include "ui/panels/BMSettingPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/AppLanguage.h"
#include "framework/localization/LanguageBtn.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMSettingPanel.h"

namespace {

constexpr Vector2 kWindow{900, 1510};
constexpr float kRowHeight = 150;
constexpr float kRowPitch = 170;
constexpr float kFirstRowY = 563;  // centre of the first row from the content's middle
constexpr float kSwitchX = 300;    // centre of a row's switch from the row's middle
constexpr float kLabelSize = 48;
constexpr float kSwitchSize = 120;
constexpr float kSaveY = -315;
constexpr float kLinkY = -447;
constexpr float kGiftY = -579;
// The language row's button, right-aligned like the switches, and the choice it opens.
constexpr Vector2 kLanguageButton{330, 110};
constexpr float kLanguageButtonX = 195;
constexpr Vector2 kChoiceBox{640, 620};
constexpr Vector2 kChoiceButton{520, 130};
constexpr float kChoicePitch = 165;
constexpr float kChoiceMarkX = 200;
constexpr float kChoiceMarkSize = 80;

struct LanguageChoice {
  AppLanguage language;
  const char* buttonName;
};
constexpr LanguageChoice kLanguageChoices[] = {
    {AppLanguage::Chinese, "lang_Chinese"},
    {AppLanguage::English, "lang_English"},
    {AppLanguage::ChineseTraditional, "lang_ChineseT"},
};

GameObject& BuildRow(GameObject& content, int index, const std::string& labelKey) {
  GameObject& row = UISkin::Child(content, "row" + std::to_string(index), {0, kRowHeight},
                                  {0, kFirstRowY - kRowPitch * static_cast<float>(index)});
  RectTransform& rect = RectTransform::Of(row);
  rect.SetAnchorMin({0, rect.anchorMin().y});
  rect.SetAnchorMax({1, rect.anchorMax().y});
  rect.SetSizeDelta({0, kRowHeight});
  UISkin::AddSliced(row, Sprite{"Sprites/UI/Row"});
  GameObject& text = UISkin::Stretched(row, "label", 36);
  UISkin::AddLocalizedText(text, labelKey, kLabelSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
  return row;
}

Button& AddSwitch(GameObject& row, const std::string& name, const Sprite& face) {
  GameObject& object = UISkin::Child(row, name, {kSwitchSize, kSwitchSize}, {kSwitchX, 0});
  Image& image = UISkin::AddImage(object, face);
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  return button;
}

Image& AddPicture(GameObject& parent, const std::string& name, const Sprite& sprite, float size) {
  Image& image = UISkin::AddImage(UISkin::Child(parent, name, {size, size}), sprite);
  image.raycastTarget = false;
  return image;
}

void BuildOnOffSwitch(GameObject& row, const std::string& name, const std::string& art, Button*& button,
                      Image*& onImage, Image*& offImage) {
  button = &AddSwitch(row, name + "Btn", Sprite{"Sprites/UI/RoundButton"});
  GameObject& face = button->gameObject();
  onImage = &AddPicture(face, name + "OnImage", Sprite{"Sprites/UI/" + art + "On"}, 80);
  offImage = &AddPicture(face, name + "OffImage", Sprite{"Sprites/UI/" + art + "Off"}, 80);
}

void BuildCheckSwitch(GameObject& row, const std::string& name, Button*& button, Image*& mark) {
  button = &AddSwitch(row, name + "Btn", Sprite{"Sprites/UI/CheckBox"});
  mark = &AddPicture(button->gameObject(), name + "Mark", Sprite{"Sprites/UI/Check"}, 104);
}

void BuildLinks(GameObject& content, BMSettingPanel& panel) {
  panel.exportSaveBtn =
      &UISkin::AddLocalizedButton(content, "exportSaveBtn", {380, 120}, {-200, kSaveY}, "setting_export_save").button;
  panel.importSaveBtn =
      &UISkin::AddLocalizedButton(content, "importSaveBtn", {380, 120}, {200, kSaveY}, "setting_import_save").button;
  panel.ysBtn = &UISkin::AddLocalizedButton(content, "ysBtn", {380, 120}, {-200, kLinkY}, "setting_privacy").button;
  panel.yhBtn = &UISkin::AddLocalizedButton(content, "yhBtn", {380, 120}, {200, kLinkY}, "setting_agreement").button;
  panel.giftCodeBtn = &UISkin::AddLocalizedButton(content, "giftCodeBtn", {780, 120}, {0, kGiftY}, "setting_gift_code",
                                                  UISkin::ButtonStyle::Gold)
                           .button;
}

// The language row: its button names the current language and opens the choice.
void BuildLanguageRow(GameObject& row, BMSettingPanel& panel) {
  const UISkin::LabelledButton button =
      UISkin::AddButton(row, "languageBtn", kLanguageButton, {kLanguageButtonX, 0}, "");
  panel.languageBtn = &button.button;
  panel.languageNameText = &button.label;
}

// Over the whole window: a shade that closes the choice when pressed, and a box with one
// button per language, the current one marked.
void BuildLanguageChoice(GameObject& window, BMSettingPanel& panel) {
  GameObject& choice = UISkin::Stretched(window, "languageChoice");
  UISkin::AddImage(choice, UISkin::DimSprite());
  panel.languageChoiceClose = &choice.AddComponent<Button>();
  panel.languageChoiceClose->transition = SelectionTransition::None;
  GameObject& box = UISkin::Child(choice, "box", kChoiceBox);
  UISkin::AddSliced(box, UISkin::PanelSprite());
  float y = kChoicePitch;
  for (const LanguageChoice& entry : kLanguageChoices) {
    const UISkin::LabelledButton button = UISkin::AddButton(box, entry.buttonName, kChoiceButton, {0, y}, "");
    LanguageBtn& language = button.button.gameObject().AddComponent<LanguageBtn>();
    language.languageBtn = &button.button;
    language.languageText = &button.label;
    language.curSystemLanguage = entry.language;
    language.selectHide = false;
    Image& mark = UISkin::AddImage(UISkin::Child(button.button.gameObject(), "selectImage",
                                                 {kChoiceMarkSize, kChoiceMarkSize}, {kChoiceMarkX, 0}),
                                   Sprite{"Sprites/UI/Check"});
    mark.raycastTarget = false;
    language.selectImage = &mark;
    panel.languageBtns.push_back(&button.button);
    y -= kChoicePitch;
  }
  panel.languageChoice = &choice;
  choice.SetActive(false);
}

}  // namespace

BMSettingPanel& BuildSettingPanel(GameObject& panelLayer) {
  BMSettingPanel& panel = UISkin::Stretched(panelLayer, "BMSettingPanel").AddComponent<BMSettingPanel>();
  PopupFrame frame = BuildPopupFrame(panel, "setting_title", kWindow);
  GameObject& content = frame.content;
  BuildOnOffSwitch(BuildRow(content, 0, "setting_sound"), "sound", "Sound", panel.soundBtn, panel.soundOnImage,
                   panel.soundOffImage);
  BuildOnOffSwitch(BuildRow(content, 1, "setting_music"), "music", "Music", panel.musicBtn, panel.musicOnImage,
                   panel.musicOffImage);
  BuildCheckSwitch(BuildRow(content, 2, "setting_fly_text"), "flyText", panel.flyTextBtn, panel.flyTextMark);
  BuildCheckSwitch(BuildRow(content, 3, "setting_piano"), "piano", panel.pianoBtn, panel.pianoMark);
  BuildLanguageRow(BuildRow(content, 4, "setting_language"), panel);
  BuildLinks(content, panel);
  BuildLanguageChoice(frame.window, panel);
  return panel;
}
