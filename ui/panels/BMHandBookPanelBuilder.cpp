#include "ui/panels/BMHandBookPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupPanelBuilder.h"
#include "ui/UISkin.h"
#include "ui/panels/BMHandBookItem.h"
#include "ui/panels/BMHandBookPanel.h"

namespace {

constexpr Vector2 kWindow{1000, 1670};
constexpr float kEntryHeight = 286;
constexpr float kIconSize = 170;
constexpr float kIconX = -350;   // from the entry's middle
constexpr float kTextLeft = 214;  // from the entry's left edge; the longest entry just fits the height
constexpr float kTextInset = 22;
// The description's own style; the name is set larger and lighter by the text's tags.
constexpr float kDescSize = 36;

void BuildEntry(GameObject& entry) {
  RectTransform& rect = RectTransform::Of(entry);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, kEntryHeight});
  UISkin::AddSliced(entry, Sprite{"Sprites/UI/Row"});
  BMHandBookItem& item = entry.AddComponent<BMHandBookItem>();

  GameObject& icon = UISkin::Child(entry, "itemIcon", {kIconSize, kIconSize}, {kIconX, 0});
  item.itemIcon = &UISkin::AddImage(icon, Sprite{});
  item.itemIcon->preserveAspect = true;
  item.itemIcon->raycastTarget = false;

  GameObject& text = UISkin::Stretched(entry, "nameDescText");
  RectTransform& textRect = RectTransform::Of(text);
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetSizeDelta({-(kTextLeft + kTextInset), -2 * kTextInset});
  textRect.SetAnchoredPosition({(kTextLeft - kTextInset) / 2, 0});
  item.nameDescText = &UISkin::AddText(text, "", kDescSize, UISkin::kTextShade, TextAnchor::MiddleLeft);
  item.nameDescText->lineSpacing = 1.1f;
}

}  // namespace

BMHandBookPanel& BuildHandBookPanel(GameObject& panelLayer) {
  BMHandBookPanel& panel = UISkin::Stretched(panelLayer, "BMHandBookPanel").AddComponent<BMHandBookPanel>();
  PopupFrame frame = BuildPopupFrame(panel, "handbook_title", kWindow);
  panel.handBookPrefab = Template{"HandBookItem", BuildEntry};
  panel.gridTsf = &RectTransform::Of(UISkin::Stretched(frame.content, "gridTsf"));
  return panel;
}
