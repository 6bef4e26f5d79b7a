#include "ui/panels/BMSavesPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMSavesPanel.h"

namespace {

constexpr Vector2 kWindow{960, 1820};
constexpr Vector2 kHalfButton{420, 120};
constexpr float kHalfX = 220;
constexpr float kWideButton = 860;
constexpr float kCodeY = 740;
constexpr float kFileY = 600;
constexpr float kPhoneY = 460;
constexpr float kListTitleY = 362;
constexpr float kListTitleHeight = 76;
constexpr size_t kEntriesPerPage = 6;
constexpr float kFirstEntryY = 255;
constexpr float kEntryPitch = 142;
constexpr Vector2 kEntry{860, 130};
constexpr float kEntryInset = 30;
constexpr float kHeadingSize = 40;
constexpr float kDetailSize = 34;
constexpr float kPageY = -610;
constexpr Vector2 kPageButton{180, 110};
constexpr float kPageButtonX = 330;
constexpr float kHistoryY = -750;
constexpr Vector2 kQrBox{900, 1280};
constexpr float kQrSize = 820;
constexpr float kQrY = 60;
constexpr float kQrTitleY = 545;
constexpr float kQrNoteY = -455;
constexpr float kQrCloseY = -560;

// A text of `size` at `position` of `parent`, for texts that change.
Text& AddLine(GameObject& parent, const std::string& name, Vector2 size, Vector2 position, float fontSize,
              Color color = UISkin::kTextLight, TextAnchor alignment = TextAnchor::MiddleCenter) {
  return UISkin::AddText(UISkin::Child(parent, name, size, position), "", fontSize, color, alignment);
}

void BuildActions(GameObject& content, BMSavesPanel& panel) {
  panel.copyCodeBtn =
      &UISkin::AddLocalizedButton(content, "copyCodeBtn", kHalfButton, {-kHalfX, kCodeY}, "saves_copy_code").button;
  panel.pasteCodeBtn =
      &UISkin::AddLocalizedButton(content, "pasteCodeBtn", kHalfButton, {kHalfX, kCodeY}, "saves_paste_code").button;
  panel.saveFileBtn =
      &UISkin::AddLocalizedButton(content, "saveFileBtn", kHalfButton, {-kHalfX, kFileY}, "saves_to_file").button;
  panel.loadFileBtn =
      &UISkin::AddLocalizedButton(content, "loadFileBtn", kHalfButton, {kHalfX, kFileY}, "saves_from_file").button;
  panel.phoneBtn = &UISkin::AddLocalizedButton(content, "phoneBtn", {kWideButton, kHalfButton.y}, {0, kPhoneY},
                                               "saves_to_phone", UISkin::ButtonStyle::Gold)
                        .button;
}

void BuildList(GameObject& content, BMSavesPanel& panel) {
  panel.listTitle = &AddLine(content, "listTitle", {kWideButton, kListTitleHeight}, {0, kListTitleY}, UISkin::kBodySize,
                             UISkin::kTextShade);
  for (size_t i = 0; i < kEntriesPerPage; ++i) {
    const float y = kFirstEntryY - kEntryPitch * static_cast<float>(i);
    GameObject& entry = UISkin::Child(content, "savesEntry" + std::to_string(i), kEntry, {0, y});
    Image& face = UISkin::AddSliced(entry, Sprite{"Sprites/UI/Row"});
    Button& button = entry.AddComponent<Button>();
    button.targetGraphic = &face;
    const Vector2 line{kEntry.x - 2 * kEntryInset, kEntry.y / 2 - 6};
    BMSavesPanel::EntryView view;
    view.button = &button;
    view.heading = &AddLine(entry, "heading", line, {0, kEntry.y / 4}, kHeadingSize, UISkin::kTextWhite,
                            TextAnchor::MiddleLeft);
    view.detail = &AddLine(entry, "detail", line, {0, -kEntry.y / 4}, kDetailSize, UISkin::kTextShade,
                           TextAnchor::MiddleLeft);
    panel.entryViews.push_back(view);
  }
  panel.prevPageBtn = &UISkin::AddButton(content, "prevPageBtn", kPageButton, {-kPageButtonX, kPageY}, "<").button;
  panel.nextPageBtn = &UISkin::AddButton(content, "nextPageBtn", kPageButton, {kPageButtonX, kPageY}, ">").button;
  panel.pageText = &AddLine(content, "pageText", {400, kPageButton.y}, {0, kPageY}, UISkin::kBodySize);
  panel.historyBtn = &UISkin::AddLocalizedButton(content, "historyBtn", {kWideButton, kHalfButton.y}, {0, kHistoryY},
                                                 "saves_back_to_history")
                          .button;
}

// Over the whole window: a shade that closes it, and a box with the QR code on white.
void BuildQrView(GameObject& window, BMSavesPanel& panel) {
  GameObject& view = UISkin::Stretched(window, "qrView");
  UISkin::AddImage(view, UISkin::DimSprite());
  panel.qrShade = &view.AddComponent<Button>();
  panel.qrShade->transition = SelectionTransition::None;
  GameObject& box = UISkin::Child(view, "box", kQrBox);
  UISkin::AddSliced(box, UISkin::PanelSprite());
  UISkin::AddLocalizedText(UISkin::Child(box, "qrTitle", {kQrBox.x - 80, 90}, {0, kQrTitleY}), "saves_qr_title",
                           UISkin::kTitleSize, UISkin::kTextWhite);
  panel.qrImage = &UISkin::AddImage(UISkin::Child(box, "qrImage", {kQrSize, kQrSize}, {0, kQrY}), Sprite{});
  panel.qrImage->raycastTarget = false;
  panel.qrNote = &AddLine(box, "qrNote", {kQrBox.x - 80, 110}, {0, kQrNoteY}, UISkin::kTipSize);
  panel.qrCloseBtn = &UISkin::AddLocalizedButton(box, "qrCloseBtn", {420, 110}, {0, kQrCloseY}, "box_ok").button;
  panel.qrView = &view;
  view.SetActive(false);
}

}  // namespace

BMSavesPanel& BuildSavesPanel(GameObject& panelLayer) {
  BMSavesPanel& panel = UISkin::Stretched(panelLayer, "BMSavesPanel").AddComponent<BMSavesPanel>();
  PopupFrame frame = BuildPopupFrame(panel, "saves_title", kWindow);
  BuildActions(frame.content, panel);
  BuildList(frame.content, panel);
  BuildQrView(frame.window, panel);
  return panel;
}
