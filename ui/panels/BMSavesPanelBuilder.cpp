#include "ui/panels/BMSavesPanelBuilder.h"

#include <algorithm>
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

// The panel has two blocks: the actions (code, files, phone) and the list with its pager. A tall
// screen stacks them; a wide one sets them side by side with fewer entries a page, so that the
// window fits the screen's height without shrinking its buttons below a finger's size.
constexpr float kColumn = 860;  // width of a block
constexpr float kGap = 16;      // between two buttons or entries
constexpr float kBlockGap = 40;
constexpr float kButtonHeight = UISkin::kTouchSize;
constexpr Vector2 kHalfButton{(kColumn - kGap * 2) / 2, kButtonHeight};
constexpr float kHalfX = (kHalfButton.x + kGap * 2) / 2;
constexpr float kActionsHeight = 3 * kButtonHeight + 2 * kGap;
constexpr float kListTitleHeight = 76;
constexpr Vector2 kEntry{kColumn, 130};
constexpr float kEntryPitch = kEntry.y + 12;
constexpr float kEntryInset = 30;
constexpr float kHeadingSize = 40;
constexpr float kDetailSize = 34;
constexpr Vector2 kPageButton{180, kButtonHeight};
constexpr float kPageButtonX = 330;
constexpr size_t kEntriesUpright = 6;
constexpr size_t kEntriesWide = 3;
// The QR code's box: upright the code above its note; wide the code left of it.
constexpr Vector2 kQrBoxUpright{900, 1280};
constexpr Vector2 kQrBoxWide{1560, 860};
constexpr float kQrSize = 780;
constexpr Vector2 kQrText{620, 110};

float ListHeight(size_t entries) {
  return kListTitleHeight + kEntryPitch * static_cast<float>(entries) + 2 * (kButtonHeight + kGap) + kGap;
}

// A text of `size` at `position` of `parent`, for texts that change.
Text& AddLine(GameObject& parent, const std::string& name, Vector2 size, Vector2 position, float fontSize,
              Color color = UISkin::kTextLight, TextAnchor alignment = TextAnchor::MiddleCenter) {
  return UISkin::AddText(UISkin::Child(parent, name, size, position), "", fontSize, color, alignment);
}

// The actions, three rows from the block's top down.
void BuildActions(GameObject& block, BMSavesPanel& panel) {
  const float top = kActionsHeight / 2 - kButtonHeight / 2;
  const float pitch = kButtonHeight + kGap;
  panel.copyCodeBtn =
      &UISkin::AddLocalizedButton(block, "copyCodeBtn", kHalfButton, {-kHalfX, top}, "saves_copy_code").button;
  panel.pasteCodeBtn =
      &UISkin::AddLocalizedButton(block, "pasteCodeBtn", kHalfButton, {kHalfX, top}, "saves_paste_code").button;
  panel.saveFileBtn =
      &UISkin::AddLocalizedButton(block, "saveFileBtn", kHalfButton, {-kHalfX, top - pitch}, "saves_to_file").button;
  panel.loadFileBtn =
      &UISkin::AddLocalizedButton(block, "loadFileBtn", kHalfButton, {kHalfX, top - pitch}, "saves_from_file").button;
  panel.phoneBtn = &UISkin::AddLocalizedButton(block, "phoneBtn", {kColumn, kButtonHeight}, {0, top - 2 * pitch},
                                               "saves_to_phone", UISkin::ButtonStyle::Gold)
                        .button;
}

// The list's title, `entries` entries, the pager and the way back to the history, top down.
void BuildList(GameObject& block, size_t entries, BMSavesPanel& panel) {
  float y = ListHeight(entries) / 2 - kListTitleHeight / 2;
  panel.listTitle =
      &AddLine(block, "listTitle", {kColumn, kListTitleHeight}, {0, y}, UISkin::kBodySize, UISkin::kTextShade);
  y -= kListTitleHeight / 2 + kEntry.y / 2;
  for (size_t i = 0; i < entries; ++i, y -= kEntryPitch) {
    GameObject& entry = UISkin::Child(block, "savesEntry" + std::to_string(i), kEntry, {0, y});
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
  y += kEntryPitch - kEntry.y / 2 - kGap - kButtonHeight / 2;
  panel.prevPageBtn = &UISkin::AddButton(block, "prevPageBtn", kPageButton, {-kPageButtonX, y}, "<").button;
  panel.nextPageBtn = &UISkin::AddButton(block, "nextPageBtn", kPageButton, {kPageButtonX, y}, ">").button;
  panel.pageText = &AddLine(block, "pageText", {400, kPageButton.y}, {0, y}, UISkin::kBodySize);
  y -= kButtonHeight + kGap;
  panel.historyBtn =
      &UISkin::AddLocalizedButton(block, "historyBtn", {kColumn, kButtonHeight}, {0, y}, "saves_back_to_history")
           .button;
}

// Over the whole window: a shade that closes it, and a box with the QR code on white.
void BuildQrView(GameObject& window, bool wide, BMSavesPanel& panel) {
  GameObject& view = UISkin::Stretched(window, "qrView");
  UISkin::AddImage(view, UISkin::DimSprite());
  panel.qrShade = &view.AddComponent<Button>();
  panel.qrShade->transition = SelectionTransition::None;
  const Vector2 boxSize = wide ? kQrBoxWide : kQrBoxUpright;
  GameObject& box = UISkin::Child(view, "box", boxSize);
  UISkin::AddSliced(box, UISkin::PanelSprite());
  // Upright the texts stack above and below the code; wide they stand in a column to its right.
  const Vector2 code = wide ? Vector2{-boxSize.x / 2 + 40 + kQrSize / 2, 0} : Vector2{0, 60};
  const float textX = wide ? code.x + kQrSize / 2 + 40 + kQrText.x / 2 : 0;
  const Vector2 title = wide ? Vector2{textX, 250} : Vector2{0, 545};
  const Vector2 note = wide ? Vector2{textX, 0} : Vector2{0, -455};
  const Vector2 close = wide ? Vector2{textX, -250} : Vector2{0, -560};
  const float textWidth = wide ? kQrText.x : boxSize.x - 80;
  UISkin::AddLocalizedText(UISkin::Child(box, "qrTitle", {textWidth, 90}, title), "saves_qr_title",
                           UISkin::kTitleSize, UISkin::kTextWhite);
  panel.qrImage = &UISkin::AddImage(UISkin::Child(box, "qrImage", {kQrSize, kQrSize}, code), Sprite{});
  panel.qrImage->raycastTarget = false;
  panel.qrNote = &AddLine(box, "qrNote", {textWidth, wide ? 260.0f : kQrText.y}, note, UISkin::kTipSize);
  panel.qrCloseBtn =
      &UISkin::AddLocalizedButton(box, "qrCloseBtn", {420, kButtonHeight}, close, "box_ok").button;
  panel.qrView = &view;
  view.SetActive(false);
}

}  // namespace

BMSavesPanel& BuildSavesPanel(GameObject& panelLayer) {
  BMSavesPanel& panel = UISkin::Stretched(panelLayer, "BMSavesPanel").AddComponent<BMSavesPanel>();
  const bool wide = UISkin::IsWideScreen();
  const size_t entries = wide ? kEntriesWide : kEntriesUpright;
  const float listHeight = ListHeight(entries);
  const Vector2 content = wide ? Vector2{2 * kColumn + kBlockGap, std::max(kActionsHeight, listHeight)}
                               : Vector2{kColumn, kActionsHeight + kBlockGap + listHeight};
  PopupFrame frame = BuildPopupFrame(panel, "saves_title", PopupWindowSize(content));
  // Upright the actions sit on top; wide, in the left column, level with the list's top.
  const Vector2 actionsAt = wide ? Vector2{-(kColumn + kBlockGap) / 2, content.y / 2 - kActionsHeight / 2}
                                 : Vector2{0, content.y / 2 - kActionsHeight / 2};
  const Vector2 listAt = wide ? Vector2{(kColumn + kBlockGap) / 2, content.y / 2 - listHeight / 2}
                              : Vector2{0, -content.y / 2 + listHeight / 2};
  BuildActions(UISkin::Child(frame.content, "actions", {kColumn, kActionsHeight}, actionsAt), panel);
  BuildList(UISkin::Child(frame.content, "list", {kColumn, listHeight}, listAt), entries, panel);
  BuildQrView(frame.window, wide, panel);
  return panel;
}
