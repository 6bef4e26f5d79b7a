/*
 * Builds the common frame of the pop-up panels and fills in the pointers BasePanelV2 animates and
 * switches. The backdrop and the window are siblings under the main root, so the open animation
 * scales the window with its content, title and close button while the backdrop keeps its full
 * size. The frame ends switched off, and the caller puts its own controls into the returned
 * content object.
 */
#include "uikit/PopupPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "uikit/BasePanelV2.h"
#include "uikit/UISkin.h"

namespace {

// The title plate's art is drawn for its native height of 56 pixels; it is laid out at that
// height and scaled up as a whole, so its rim and lit ends keep their shape.
constexpr Vector2 kTitlePlate{300, 56};
// The plate is seen at 600 by 112 units, twice its laid-out size.
constexpr float kTitlePlateScale = 2;
constexpr float kTitlePlateDrop = 12;  // the plate sits on the window's top edge, a little inside
constexpr float kContentTop = 130;
constexpr float kContentSide = 44;
constexpr float kContentBottom = 44;

void StretchToParent(GameObject& object) {
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

GameObject& BuildContent(GameObject& window) {
  GameObject& content = UISkin::Stretched(window, "Content");
  RectTransform& rect = RectTransform::Of(content);
  // On a stretched rectangle the size delta is added to the parent's size: a window of 900 by 620
  // leaves a content of 812 by 446.
  rect.SetSizeDelta({-2 * kContentSide, -(kContentTop + kContentBottom)});
  // The top margin is larger than the bottom one, so the centre moves down by half the difference:
  // (44 - 130) / 2 = -43.
  rect.SetAnchoredPosition({0, (kContentBottom - kContentTop) / 2});
  return content;
}

}  // namespace

Text& BuildTitlePlate(GameObject& window, const std::string& titleKey) {
  GameObject& plate = UISkin::Child(window, "Title", kTitlePlate);
  RectTransform& rect = RectTransform::Of(plate);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetAnchoredPosition({0, -kTitlePlateDrop});
  plate.transform().localScale = {kTitlePlateScale, kTitlePlateScale, 1};
  UISkin::AddSliced(plate, UISkin::HeaderSprite());
  // The font size is divided by the plate's scale, so the title is seen at kTitleSize once the
  // plate is enlarged.
  return UISkin::AddLocalizedText(UISkin::Stretched(plate, "Text"), titleKey, UISkin::kTitleSize / kTitlePlateScale,
                                  UISkin::kTextWhite);
}

PopupFrame BuildPopupFrame(BasePanelV2& panel, const std::string& titleKey, Vector2 windowSize) {
  GameObject& object = panel.gameObject();
  StretchToParent(object);
  GameObject& mainRoot = UISkin::Stretched(object, "MainRoot");
  panel.mainRoot = &RectTransform::Of(mainRoot);

  GameObject& backdrop = UISkin::Stretched(mainRoot, "BgClose");
  UISkin::AddImage(backdrop, UISkin::DimSprite());
  panel.bgClose = &backdrop.AddComponent<Button>();
  panel.bgClose->transition = SelectionTransition::None;

  GameObject& window = UISkin::Child(mainRoot, "AniRoot", windowSize);
  panel.aniRoot = &RectTransform::Of(window);
  // Show grows the window to this scale instead of a fixed 1, so it has to be set before the panel
  // first opens.
  panel.openScale = UISkin::FitScale(windowSize);
  UISkin::AddSliced(window, UISkin::PanelSprite());
  GameObject& content = BuildContent(window);
  Text& titleText = BuildTitlePlate(window, titleKey);
  panel.btnClose = &UISkin::AddCloseButton(window);
  mainRoot.SetActive(false);
  return {window, content, titleText};
}

// The reverse of BuildContent's margins: a content of 812 by 446 needs a window of 900 by 620.
Vector2 PopupWindowSize(Vector2 contentSize) {
  return {contentSize.x + 2 * kContentSide, contentSize.y + kContentTop + kContentBottom};
}
