/*
 * Builds the settings pop-up from a table of rows. BuildSettingPanel sizes a grid from the table's
 * length, sizes the window from the grid, and has BuildRow make each row; the row's own build
 * function then adds the controls and stores their addresses in the BMSettingPanel fields. The
 * language choice is added last, over the window. The panel's BtnEvent and Update methods work
 * through those fields, and skip the ones left null, so a control that is not stored here is
 * neither wired nor redrawn.
 */
#include "ui/panels/BMSettingPanelBuilder.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/AppLanguage.h"
#include "framework/localization/LanguageBtn.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/RowGrid.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMSettingPanel.h"

namespace {

constexpr Vector2 kRowSize{812, 150};
constexpr float kRowGap = 20;
constexpr float kLabelInset = 36;  // the label's distance from the row's left end
// Positions in a row are measured from its middle, so with a width of 812 they run from -406 to
// 406.
constexpr float kLabelGap = 16;    // between the label and the row's control
constexpr float kSwitchX = 300;    // centre of a row's switch from the row's middle
constexpr float kLabelSize = 48;
constexpr float kSwitchSize = UISkin::kTouchSize;
// The furthest right a label may reach beside a switch: the switch's left edge less the gap.
constexpr float kBesideSwitch = kSwitchX - kSwitchSize / 2 - kLabelGap;
// A row of buttons: one across the row, or two side by side.
constexpr Vector2 kWideButton{780, UISkin::kTouchSize};
constexpr Vector2 kHalfButton{380, UISkin::kTouchSize};
// Centres at -200 and 200 with a width of 380 give the spans -390 to -10 and 10 to 390: a gap of
// 20, and the same outer edges as the one wide button of 780.
constexpr float kHalfButtonX = 200;
// The language row's button, right-aligned like the switches, and the choice it opens.
constexpr Vector2 kLanguageButton{330, UISkin::kTouchSize};
constexpr float kLanguageButtonX = 195;
// 195 - 165 - 16 = 14, so the label of the language row ends just right of the row's middle, and
// the button spans 30 to 360.
constexpr float kBesideLanguageButton = kLanguageButtonX - kLanguageButton.x / 2 - kLabelGap;
constexpr Vector2 kChoiceBox{640, 620};
constexpr Vector2 kChoiceButton{520, 130};
// The distance between button centres; with buttons 130 high it leaves a gap of 35.
constexpr float kChoicePitch = 165;
constexpr float kChoiceMarkX = 200;
constexpr float kChoiceMarkSize = 80;

// One button of the language choice: the language it stands for and the name of its object.
struct LanguageChoice {
  AppLanguage language;
  const char* buttonName;
};
// Listed top down. The box fits three: their centres are at 165, 0 and -165, and a fourth at -330
// would fall below the box's lower edge at -310. Adding a language therefore means changing
// kChoiceBox and the starting height as well.
constexpr LanguageChoice kLanguageChoices[] = {
    {AppLanguage::Chinese, "lang_Chinese"},
    {AppLanguage::English, "lang_English"},
    {AppLanguage::ChineseTraditional, "lang_ChineseT"},
};

// Makes the pressable face of a switch at the right of the row. The state pictures are added on
// top of it by the callers.
Button& AddSwitch(GameObject& row, const std::string& name, const Sprite& face) {
  GameObject& object = UISkin::Child(row, name, {kSwitchSize, kSwitchSize}, {kSwitchX, 0});
  Image& image = UISkin::AddImage(object, face);
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  return button;
}

Image& AddPicture(GameObject& parent, const std::string& name, const Sprite& sprite, float size) {
  Image& image = UISkin::AddImage(UISkin::Child(parent, name, {size, size}), sprite);
  // Keeps the picture out of pointer hits, so a press on it goes to the button beneath.
  image.raycastTarget = false;
  return image;
}

// The button and both pictures go out through references to the panel's own pointers. The pictures
// lie at the same place, and UpdateSoundImage or UpdateMusicImage enables one and disables the
// other. With "music" and "Music" this makes musicBtn, musicOnImage and musicOffImage, drawn with
// Sprites/UI/MusicOn and MusicOff.
void BuildOnOffSwitch(GameObject& row, const std::string& name, const std::string& art, Button*& button,
                      Image*& onImage, Image*& offImage) {
  button = &AddSwitch(row, name + "Btn", Sprite{"Sprites/UI/RoundButton"});
  GameObject& face = button->gameObject();
  onImage = &AddPicture(face, name + "OnImage", Sprite{"Sprites/UI/" + art + "On"}, 80);
  offImage = &AddPicture(face, name + "OffImage", Sprite{"Sprites/UI/" + art + "Off"}, 80);
}

// Unlike the on/off switch, the box stays visible and a single mark over it comes and goes.
void BuildCheckSwitch(GameObject& row, const std::string& name, Button*& button, Image*& mark) {
  button = &AddSwitch(row, name + "Btn", Sprite{"Sprites/UI/CheckBox"});
  mark = &AddPicture(button->gameObject(), name + "Mark", Sprite{"Sprites/UI/Check"}, 104);
}

Button& AddRowButton(GameObject& row, const std::string& name, Vector2 size, float x, const std::string& labelKey,
                     UISkin::ButtonStyle style = UISkin::ButtonStyle::Blue) {
  return UISkin::AddLocalizedButton(row, name, size, {x, 0}, labelKey, style).button;
}

void BuildSoundRow(GameObject& row, BMSettingPanel& panel) {
  BuildOnOffSwitch(row, "sound", "Sound", panel.soundBtn, panel.soundOnImage, panel.soundOffImage);
}

void BuildMusicRow(GameObject& row, BMSettingPanel& panel) {
  BuildOnOffSwitch(row, "music", "Music", panel.musicBtn, panel.musicOnImage, panel.musicOffImage);
}

void BuildFlyTextRow(GameObject& row, BMSettingPanel& panel) {
  BuildCheckSwitch(row, "flyText", panel.flyTextBtn, panel.flyTextMark);
}

void BuildPianoRow(GameObject& row, BMSettingPanel& panel) { BuildCheckSwitch(row, "piano", panel.pianoBtn, panel.pianoMark); }

// The language row: its button names the current language and opens the choice.
void BuildLanguageRow(GameObject& row, BMSettingPanel& panel) {
  // The label is left empty because RefreshTexts writes the current language's name into it. The
  // struct is a local, but its members are references, so the addresses taken from it stay good
  // after the function returns.
  const UISkin::LabelledButton button =
      UISkin::AddButton(row, "languageBtn", kLanguageButton, {kLanguageButtonX, 0}, "");
  panel.languageBtn = &button.button;
  panel.languageNameText = &button.label;
}

void BuildSaveRow(GameObject& row, BMSettingPanel& panel) {
  panel.exportSaveBtn = &AddRowButton(row, "exportSaveBtn", kHalfButton, -kHalfButtonX, "setting_export_save");
  panel.importSaveBtn = &AddRowButton(row, "importSaveBtn", kHalfButton, kHalfButtonX, "setting_import_save");
}

void BuildLinkRow(GameObject& row, BMSettingPanel& panel) {
  panel.ysBtn = &AddRowButton(row, "ysBtn", kHalfButton, -kHalfButtonX, "setting_privacy");
  panel.yhBtn = &AddRowButton(row, "yhBtn", kHalfButton, kHalfButtonX, "setting_agreement");
}

void BuildGiftCodeRow(GameObject& row, BMSettingPanel& panel) {
  panel.giftCodeBtn = &AddRowButton(row, "giftCodeBtn", kWideButton, 0, "setting_gift_code", UISkin::ButtonStyle::Gold);
}

// The panel's rows, top down (on a wide screen the second half goes into a second column). A
// row with a label is a plate with the label on its left, up to `labelEnd` (from the row's
// middle), and its control on the right; a row without one holds buttons only. A new row is one
// more line here.
struct SettingRow {
  const char* name;
  const char* labelKey;  ///< none: a row of buttons
  // Not read for a row without a label key, hence the zeros in the table.
  float labelEnd;
  void (*build)(GameObject& row, BMSettingPanel& panel);
};
// The position in this table is also the place in the grid, and its length sets the grid and
// window size, so reordering or adding lines needs no other change to the layout.
constexpr SettingRow kRows[] = {
    {"row0", "setting_sound", kBesideSwitch, BuildSoundRow},
    {"row1", "setting_music", kBesideSwitch, BuildMusicRow},
    {"row2", "setting_fly_text", kBesideSwitch, BuildFlyTextRow},
    {"row3", "setting_piano", kBesideSwitch, BuildPianoRow},
    {"row4", "setting_language", kBesideLanguageButton, BuildLanguageRow},
    {"saveRow", nullptr, 0, BuildSaveRow},
    {"linkRow", nullptr, 0, BuildLinkRow},
    {"giftCodeRow", nullptr, 0, BuildGiftCodeRow},
};

void BuildRow(GameObject& content, const RowGrid& grid, int index, BMSettingPanel& panel) {
  const SettingRow& spec = kRows[index];
  // Created without a size; the grid lays it out on the next line.
  GameObject& row = UISkin::Child(content, spec.name, {});
  grid.Place(RectTransform::Of(row), index);
  if (spec.labelKey) {
    UISkin::AddSliced(row, Sprite{"Sprites/UI/Row"});
    // The label box runs from `left` to `labelEnd` and is centred between them. For the language
    // row left is 36 - 406 = -370 and labelEnd is 14, so the box is 384 wide with its centre at
    // -178.
    const float left = kLabelInset - kRowSize.x / 2;
    GameObject& text = UISkin::Child(row, "label", {spec.labelEnd - left, kRowSize.y}, {(left + spec.labelEnd) / 2, 0});
    UISkin::AddLocalizedText(text, spec.labelKey, kLabelSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
  }
  spec.build(row, panel);
}

// Over the whole window: a shade that closes the choice when pressed, and a box with one
// button per language, the current one marked.
void BuildLanguageChoice(GameObject& window, BMSettingPanel& panel) {
  GameObject& choice = UISkin::Stretched(window, "languageChoice");
  UISkin::AddImage(choice, UISkin::DimSprite());
  panel.languageChoiceClose = &choice.AddComponent<Button>();
  // The shade fills the whole window, so it should not change its look like an ordinary button
  // when pressed.
  panel.languageChoiceClose->transition = SelectionTransition::None;
  GameObject& box = UISkin::Child(choice, "box", kChoiceBox);
  UISkin::AddSliced(box, UISkin::PanelSprite());
  // The first button sits one pitch above the box's middle, which centres three buttons in it.
  float y = kChoicePitch;
  for (const LanguageChoice& entry : kLanguageChoices) {
    // No text is given here; the label is handed to the LanguageBtn below.
    const UISkin::LabelledButton button = UISkin::AddButton(box, entry.buttonName, kChoiceButton, {0, y}, "");
    LanguageBtn& language = button.button.gameObject().AddComponent<LanguageBtn>();
    language.languageBtn = &button.button;
    language.languageText = &button.label;
    language.curSystemLanguage = entry.language;
    language.selectHide = false;
    Image& mark = UISkin::AddImage(UISkin::Child(button.button.gameObject(), "selectImage",
                                                 {kChoiceMarkSize, kChoiceMarkSize}, {kChoiceMarkX, 0}),
                                   Sprite{"Sprites/UI/Check"});
    // As with the switch pictures, presses pass to the button under the mark.
    mark.raycastTarget = false;
    language.selectImage = &mark;
    // BtnEvent goes through this list to give the buttons their click sound.
    panel.languageBtns.push_back(&button.button);
    y -= kChoicePitch;
  }
  panel.languageChoice = &choice;
  // Hidden until OnLanguageClick activates it.
  choice.SetActive(false);
}

}  // namespace

BMSettingPanel& BuildSettingPanel(GameObject& panelLayer) {
  BMSettingPanel& panel = UISkin::Stretched(panelLayer, "BMSettingPanel").AddComponent<BMSettingPanel>();
  const int rowCount = static_cast<int>(std::size(kRows));
  // The grid comes first because the window is sized to it.
  const RowGrid grid = RowGrid::ForScreen(kRowSize, kRowGap, rowCount);
  PopupFrame frame = BuildPopupFrame(panel, "setting_title", PopupWindowSize(grid.Size()));
  for (int i = 0; i < rowCount; ++i) BuildRow(frame.content, grid, i, panel);
  // Hung on the window rather than on the content, so it covers the rows without taking a place in
  // the grid.
  BuildLanguageChoice(frame.window, panel);
  return panel;
}
