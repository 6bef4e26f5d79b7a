/*
 * Builds interface objects in code and works out how large they may be on the current screen. The
 * builders stack: AddLocalizedButton calls AddButton, which uses Child, AddSliced and AddText, and
 * each returns references so that the caller can go on adjusting the result. CanvasSize computes
 * the canvas that the settings of FitToScreen lead to, and FitScale measures windows against it.
 * LoadSpriteBorders passes the borders listed in the manifest to the TextureCache, which the
 * sliced images depend on.
 */
#include "uikit/UISkin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/JsonReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedText.h"

namespace UISkin {

namespace {

constexpr const char* kManifest = "Sprites/manifest.json";
constexpr float kCloseSize = kTouchSize;
constexpr float kCloseOverhang = 18;  // how far the close button sticks out of the window's corner
constexpr float kReferenceShort = 1080, kReferenceLong = 1920;
constexpr float kFitShare = 0.94f;  // of the canvas a window may take, leaving the close button room
// A button's label keeps this far from the face's ends and its top and lower lip.
constexpr Vector2 kLabelInset{28, 10};
constexpr float kLabelLift = 4;  // the face's lower lip takes a few units

Sprite ButtonFace(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Green: return {"Sprites/UI/ButtonGreen"};
    case ButtonStyle::Gold: return {"Sprites/UI/ButtonGold"};
    case ButtonStyle::Blue: break;
  }
  return {"Sprites/UI/Button"};
}

// An edge of a border; anything but a number that fits counts as none.
float Edge(const nlohmann::json& border, const char* key) {
  float edge = 0;
  JsonReader::ObjectReader(border, kManifest).Field(key, edge);
  return edge;
}

void ApplyBorder(TextureCache& textures, const nlohmann::json& entry) {
  std::string path;
  JsonReader::ObjectReader in(entry, kManifest);
  const nlohmann::json* border = in.Field("path", path).Object("border");
  if (path.empty() || !border) return;
  // Starts from the options the cache already has, so that setting the border leaves the others as
  // they are.
  SpriteOptions options = textures.Info(Sprite{path}).options;
  if (!options.border.IsZero()) return;
  options.border = {Edge(*border, "left"), Edge(*border, "bottom"), Edge(*border, "right"), Edge(*border, "top")};
  textures.SetOptions(path, options);
}

}  // namespace

void LoadSpriteBorders() {
  const std::optional<std::string> text = Engine::Get().Assets().LoadText(kManifest);
  if (!text) return;
  nlohmann::json manifest;
  std::string problem;
  const bool parsed = JsonReader::Parse(*text, kManifest, manifest, problem);
  const nlohmann::json* sprites = JsonReader::Member(manifest, "sprites");
  if (!parsed || !sprites || !sprites->is_array()) {
    Log::Warning(std::string(kManifest) + " is not a sprite manifest; sliced pictures draw plain");
    return;
  }
  TextureCache& textures = Engine::Get().Subsystem<TextureCache>();
  for (const nlohmann::json& entry : *sprites) {
    if (entry.is_object()) ApplyBorder(textures, entry);
  }
}

GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
  GameObject& child = parent.scene().CreateObject(name, &parent.transform());
  RectTransform& rect = RectTransform::Of(child);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return child;
}

GameObject& Stretched(GameObject& parent, const std::string& name, float inset) {
  GameObject& child = parent.scene().CreateObject(name, &parent.transform());
  RectTransform& rect = RectTransform::Of(child);
  rect.SetAnchors({0, 0}, {1, 1});
  // Between stretched anchors the size delta is added to the parent's size: an inset of 10 in a
  // parent 400 wide gives 400 - 20 = 380, with 10 free on each side.
  rect.SetSizeDelta({-2 * inset, -2 * inset});
  return child;
}

Image& AddImage(GameObject& object, const Sprite& sprite, Color color) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

Image& AddSliced(GameObject& object, const Sprite& sprite, Color color) {
  Image& image = AddImage(object, sprite, color);
  image.type = ImageType::Sliced;
  return image;
}

Text& AddText(GameObject& object, const std::string& text, float fontSize, Color color, TextAnchor alignment) {
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  label.raycastTarget = false;
  // Texts come in three languages; one too long for its box shrinks rather than spill.
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = fontSize / 2;
  return label;
}

LabelledButton AddButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                         const std::string& label, ButtonStyle style) {
  GameObject& object = Child(parent, name, size, position);
  Image& face = AddSliced(object, ButtonFace(style));
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &face;
  SetButtonStyle(button, style);
  GameObject& text = object.scene().CreateObject("Text", &object.transform());
  RectTransform& rect = RectTransform::Of(text);
  rect.SetAnchors({0, 0}, {1, 1});
  // On a face of 400 by 124 the label gets 344 by 104. The lift then turns the margins of 10 into
  // 14 below and 6 above.
  rect.SetSizeDelta(kLabelInset * -2.0f);
  rect.SetAnchoredPosition({0, kLabelLift});
  // A label stays on one line: one too long for the face shrinks rather than wrap.
  Text& labelText = AddText(text, label, kButtonTextSize, kTextWhite);
  labelText.horizontalOverflow = HorizontalWrapMode::Overflow;
  return {button, labelText};
}

Text& AddLocalizedText(GameObject& object, const std::string& key, float fontSize, Color color, TextAnchor alignment) {
  // The text starts empty because the binding to the key supplies it.
  Text& label = AddText(object, "", fontSize, color, alignment);
  LocalizedText::Bind(label, key);
  return label;
}

LabelledButton AddLocalizedButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 position,
                                  const std::string& labelKey, ButtonStyle style) {
  const LabelledButton button = AddButton(parent, name, size, position, "", style);
  LocalizedText::Bind(button.label, labelKey);
  return button;
}

bool IsWideScreen() {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  // A screen with no width yet counts as tall, which matches the portrait size CanvasSize falls
  // back to.
  return screen.width() > 0 && screen.width() >= screen.height();
}

Vector2 CanvasSize() {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  if (w <= 0 || h <= 0) return {kReferenceShort, kReferenceLong};
  if (w < h) {
    // A screen of 1080 by 2400 gives a height of 2400 and a width of 1080. One of 1536 by 2048
    // would give only 1440, so the height is held at 1920 and the width grows to 1920 * 1536 /
    // 2048 = 1440. The wide case below mirrors this.
    const float height = std::max(kReferenceLong, kReferenceShort * h / w);
    return {height * w / h, height};
  }
  const float width = std::max(kReferenceLong, kReferenceShort * w / h);
  return {width, width * h / w};
}

void FitToScreen(CanvasScaler& scaler) {
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = IsWideScreen() ? Vector2{kReferenceLong, kReferenceShort} : Vector2{kReferenceShort, kReferenceLong};
  // CanvasSize follows the rule of this mode, so a change of mode or reference here must be made
  // there too, or FitScale measures against the wrong canvas.
  scaler.screenMatchMode = ScreenMatchMode::Expand;
}

float FitScale(Vector2 size) {
  const Vector2 canvas = CanvasSize();
  // A window without an area keeps its scale; the divisions below need sizes above zero.
  if (size.x <= 0 || size.y <= 0) return 1;
  // The tighter side decides: on a canvas of 1080 by 1920, a window of 1200 by 1600 allows 0.846
  // across and 1.128 down, so it is shown at 0.846.
  return std::min({1.0f, kFitShare * canvas.x / size.x, kFitShare * canvas.y / size.y});
}

void SetButtonStyle(Button& button, ButtonStyle style) {
  // The cast gives null for a button with no target graphic or one that is not an Image; then only
  // the transition changes.
  if (auto* face = dynamic_cast<Image*>(button.targetGraphic)) face->sprite = ButtonFace(style);
  if (style == ButtonStyle::Blue) {
    button.transition = SelectionTransition::SpriteSwap;
    button.spriteState.pressedSprite = Sprite{"Sprites/UI/ButtonPressed"};
    button.spriteState.disabledSprite = Sprite{"Sprites/UI/ButtonDisabled"};
  } else {
    // A button that was blue keeps its pressed and disabled pictures in spriteState; only the
    // transition is switched.
    button.transition = SelectionTransition::ColorTint;
  }
}

Button& AddCloseButton(GameObject& window, const std::string& name) {
  GameObject& object = window.scene().CreateObject(name, &window.transform());
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetSizeDelta({kCloseSize, kCloseSize});
  // Measured from the window's upper right corner, the centre lies at -62 + 18 = -44 on both axes,
  // so the button reaches 106 units inward and 18 outward.
  rect.SetAnchoredPosition({-kCloseSize / 2 + kCloseOverhang, -kCloseSize / 2 + kCloseOverhang});
  Image& face = AddImage(object, CloseSprite());
  Button& button = object.AddComponent<Button>();
  button.targetGraphic = &face;
  return button;
}

}  // namespace UISkin

