/*
 * Lays out the message box in two steps: one function builds the window with its text and buttons
 * under a given root, the other puts that window on a dimmed backdrop and links its parts to a
 * MessageBoxUI. The parts are returned as references to the live objects, so they must not be used
 * after the window is destroyed.
 */
#include "uikit/MessageBoxBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/MessageBoxUI.h"
#include "framework/localization/Localization.h"

namespace {

constexpr Vector2 kWindowSize{900, 620};
constexpr Vector2 kContentSize{780, 330};
constexpr float kContentY = 80;
constexpr Vector2 kButtonSize{330, 124};
constexpr float kButtonY = -190;
// Mirrors kPairOffset in MessageBoxUI.cpp: centres at -190 and 190 with buttons 330 wide leave a
// gap of 50. Change the two together.
constexpr float kCancelX = -190;

}  // namespace

MessageBoxWindow BuildMessageBoxWindow(GameObject& root, const MessageBoxNames& names) {
  GameObject& window = UISkin::Child(root, names.window, kWindowSize);
  UISkin::AddSliced(window, UISkin::PanelSprite());
  Text& content =
      UISkin::AddText(UISkin::Child(window, names.content, kContentSize, {0, kContentY}), "", UISkin::kBodySize);
  const UISkin::LabelledButton cancel =
      UISkin::AddButton(window, names.cancel, kButtonSize, {kCancelX, kButtonY}, LocalText("box_cancel"),
                        UISkin::ButtonStyle::Blue);
  // OK starts in the middle, where it overlaps cancel; whoever uses the window moves OK aside or
  // switches cancel off, as SetCancelShown does.
  const UISkin::LabelledButton ok =
      UISkin::AddButton(window, names.ok, kButtonSize, {0, kButtonY}, LocalText("box_ok"), UISkin::ButtonStyle::Green);
  return {window, content, ok, cancel};
}

MessageBoxUI& BuildMessageBox(GameObject& parent) {
  GameObject& object = UISkin::Stretched(parent, "MessageBox");
  MessageBoxUI& box = object.AddComponent<MessageBoxUI>();
  GameObject& root = UISkin::Stretched(object, "Root");
  box.rootRect = &RectTransform::Of(root);
  UISkin::AddImage(root, UISkin::DimSprite());
  const MessageBoxWindow parts = BuildMessageBoxWindow(root);
  box.contentText = &parts.content;
  box.cancelButton = &parts.cancel.button;
  box.cancelText = &parts.cancel.label;
  box.okButton = &parts.ok.button;
  box.okText = &parts.ok.label;
  box.closeBtn = &UISkin::AddCloseButton(parts.window);
  root.SetActive(false);
  return box;
}
