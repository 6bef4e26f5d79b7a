#include "uikit/MessageBoxBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UISkin.h"
#include "framework/localization/Localization.h"

namespace {

constexpr Vector2 kWindowSize{900, 620};
constexpr Vector2 kContentSize{780, 330};
constexpr float kContentY = 80;
constexpr Vector2 kButtonSize{330, 124};
constexpr float kButtonY = -190;
constexpr float kCancelX = -190;

}  // namespace

MessageBoxUI& BuildMessageBox(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "MessageBox");
  MessageBoxUI& box = object.AddComponent<MessageBoxUI>();
  GameObject& root = UISkin::Stretched(object, "Root");
  box.rootRect = &RectTransform::Of(root);
  UISkin::AddImage(root, UISkin::DimSprite());

  GameObject& window = UISkin::Child(root, "Window", kWindowSize);
  UISkin::AddSliced(window, UISkin::PanelSprite());
  box.contentText = &UISkin::AddText(UISkin::Child(window, "Content", kContentSize, {0, kContentY}), "",
                                     UISkin::kBodySize);
  const UISkin::LabelledButton cancel =
      UISkin::AddButton(window, "CancelBtn", kButtonSize, {kCancelX, kButtonY}, LocalText("box_cancel"),
                        UISkin::ButtonStyle::Blue);
  box.cancelButton = &cancel.button;
  box.cancelText = &cancel.label;
  const UISkin::LabelledButton ok =
      UISkin::AddButton(window, "OkBtn", kButtonSize, {0, kButtonY}, LocalText("box_ok"), UISkin::ButtonStyle::Green);
  box.okButton = &ok.button;
  box.okText = &ok.label;
  box.closeBtn = &UISkin::AddCloseButton(window);
  root.SetActive(false);
  return box;
}
