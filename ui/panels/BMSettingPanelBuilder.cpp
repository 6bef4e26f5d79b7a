#include "ui/panels/BMSettingPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupPanelBuilder.h"
#include "ui/UISkin.h"
#include "ui/panels/BMSettingPanel.h"

namespace {

constexpr Vector2 kWindow{900, 1340};
constexpr float kRowHeight = 150;
constexpr float kRowPitch = 170;
constexpr float kFirstRowY = 478;  // centre of the first row from the content's middle
constexpr float kSwitchX = 300;    // centre of a row's switch from the row's middle
constexpr float kLabelSize = 48;
constexpr float kSwitchSize = 120;
constexpr float kSaveY = -230;
constexpr float kLinkY = -362;
constexpr float kGiftY = -494;

GameObject& BuildRow(GameObject& content, int index, const std::string& label) {
  GameObject& row = UISkin::Child(content, "row" + std::to_string(index), {0, kRowHeight},
                                  {0, kFirstRowY - kRowPitch * static_cast<float>(index)});
  RectTransform& rect = RectTransform::Of(row);
  rect.SetAnchorMin({0, rect.anchorMin().y});
  rect.SetAnchorMax({1, rect.anchorMax().y});
  rect.SetSizeDelta({0, kRowHeight});
  UISkin::AddSliced(row, Sprite{"Sprites/UI/Row"});
  GameObject& text = UISkin::Stretched(row, "label", 36);
  UISkin::AddText(text, label, kLabelSize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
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
  panel.exportSaveBtn = &UISkin::AddButton(content, "exportSaveBtn", {380, 120}, {-200, kSaveY}, "导出存档").button;
  panel.importSaveBtn = &UISkin::AddButton(content, "importSaveBtn", {380, 120}, {200, kSaveY}, "导入存档").button;
  panel.ysBtn = &UISkin::AddButton(content, "ysBtn", {380, 120}, {-200, kLinkY}, "隐私政策").button;
  panel.yhBtn = &UISkin::AddButton(content, "yhBtn", {380, 120}, {200, kLinkY}, "用户协议").button;
  panel.giftCodeBtn =
      &UISkin::AddButton(content, "giftCodeBtn", {780, 120}, {0, kGiftY}, "礼包兑换", UISkin::ButtonStyle::Gold)
           .button;
}

}  // namespace

BMSettingPanel& BuildSettingPanel(GameObject& panelLayer) {
  BMSettingPanel& panel = UISkin::Stretched(panelLayer, "BMSettingPanel").AddComponent<BMSettingPanel>();
  PopupFrame frame = BuildPopupFrame(panel, "设置", kWindow);
  GameObject& content = frame.content;
  BuildOnOffSwitch(BuildRow(content, 0, "音效"), "sound", "Sound", panel.soundBtn, panel.soundOnImage,
                   panel.soundOffImage);
  BuildOnOffSwitch(BuildRow(content, 1, "音乐"), "music", "Music", panel.musicBtn, panel.musicOnImage,
                   panel.musicOffImage);
  BuildCheckSwitch(BuildRow(content, 2, "数值飘字"), "flyText", panel.flyTextBtn, panel.flyTextMark);
  BuildCheckSwitch(BuildRow(content, 3, "钢琴音效"), "piano", panel.pianoBtn, panel.pianoMark);
  BuildLinks(content, panel);
  return panel;
}
