#include "ui/panels/BMHandBookPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/PopupPanelBuilder.h"
#include "uikit/RowGrid.h"
#include "uikit/UISkin.h"
#include "ui/panels/BMHandBookItem.h"
#include "ui/panels/BMHandBookPanel.h"

namespace {

// One entry per prop type.
constexpr int kEntries = 5;
constexpr float kEntryHeight = 280;
constexpr Vector2 kEntrySize{912, kEntryHeight};
constexpr float kEntryGap = 8;
constexpr float kIconSize = 170;
constexpr float kIconX = -350;   // from the entry's middle
constexpr float kTextLeft = 214;  // from the entry's left edge; the longest entry just fits the height
constexpr float kTextInset = 22;
// The description's own style; the name is set larger and lighter by the text's tags.
constexpr float kDescSize = 36;
constexpr float kNameHeight = 60;
constexpr float kTextTop = 14;  // above the name and below the description
constexpr float kLineGap = 2;   // between the name and the description

// A text right of the icon, `height` tall, `top` below the entry's upper edge.
Text& TextBlock(GameObject& entry, const std::string& name, float height, float top, TextAnchor alignment) {
  GameObject& object = UISkin::Child(entry, name, {});
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({-(kTextLeft + kTextInset), height});
  rect.SetAnchoredPosition({(kTextLeft - kTextInset) / 2, -top});
  return UISkin::AddText(object, "", kDescSize, UISkin::kTextShade, alignment);
}

// The entry's size and place come from the panel's RowGrid.
void BuildEntry(GameObject& entry) {
  UISkin::AddSliced(entry, Sprite{"Sprites/UI/Row"});
  BMHandBookItem& item = entry.AddComponent<BMHandBookItem>();

  GameObject& icon = UISkin::Child(entry, "itemIcon", {kIconSize, kIconSize}, {kIconX, 0});
  item.itemIcon = &UISkin::AddImage(icon, Sprite{});
  item.itemIcon->preserveAspect = true;
  item.itemIcon->raycastTarget = false;

  // The name as a title line, the description in the lines below it.
  item.nameDescText = &TextBlock(entry, "nameDescText", kNameHeight, kTextTop, TextAnchor::MiddleLeft);
  constexpr float kDescTop = kTextTop + kNameHeight + kLineGap;
  item.descText = &TextBlock(entry, "descText", kEntryHeight - kDescTop - kTextTop, kDescTop, TextAnchor::UpperLeft);
  item.descText->lineSpacing = 1.1f;
}

}  // namespace

BMHandBookPanel& BuildHandBookPanel(GameObject& panelLayer) {
  BMHandBookPanel& panel = UISkin::Stretched(panelLayer, "BMHandBookPanel").AddComponent<BMHandBookPanel>();
  panel.rowGrid = RowGrid::ForScreen(kEntrySize, kEntryGap, kEntries);
  PopupFrame frame = BuildPopupFrame(panel, "handbook_title", PopupWindowSize(panel.rowGrid.Size()));
  panel.handBookPrefab = Template{"HandBookItem", BuildEntry};
  panel.gridTsf = &RectTransform::Of(UISkin::Stretched(frame.content, "gridTsf"));
  return panel;
}
