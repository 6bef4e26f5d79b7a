#include "game/board/BoardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gesture/DragDropGesture.h"
#include "engine/input/PointerArea.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/board/BoardBoundary.h"
#include "game/board/GamePlayLight.h"
#include "game/board/LightBoard.h"
#include "game/board/LightFlyText.h"
#include "game/board/LightSource.h"
#include "game/board/Prop.h"
#include "game/board/PropIconAnimator.h"
#include "game/board/PropSlot.h"
#include "game/core/UConst.h"

namespace BoardTemplates {

namespace {

// Drawing order on the board, back to front.
enum Sorting { kTray = 0, kSlot = 1, kGrid = 2, kEdge = 3, kBeam = 5, kMergeTip = 9, kPropBody = 10,
               kPropIcon = 11, kPropText = 12, kFlyText = 20 };

constexpr Color kLineColor{0.35f, 0.42f, 0.62f, 0.55f};
constexpr Color kEdgeColor{0.55f, 0.70f, 1.00f, 0.90f};
constexpr Color kSlotColor{1, 1, 1, 0.35f};
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kFlyTextColor{1.00f, 0.86f, 0.35f, 1};

constexpr Vector2 kBeamBox{0.1f, 0.1f};
constexpr Vector2 kBeamSprite{0.08f, 0.36f};
constexpr Vector2 kBeamGlow{0.2f, 0.48f};

int Layer(std::string_view name) { return PhysicsLayers::LayerFromName(name); }

GameObject& Child(GameObject& parent, std::string name) {
  return parent.scene().CreateObject(std::move(name), &parent.transform());
}

SpriteRenderer& AddSprite(GameObject& object, std::string path, int order, Color color = {}) {
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite{std::move(path)};
  sprite.sortingOrder = order;
  sprite.color = color;
  return sprite;
}

SpriteRenderer& AddSliced(GameObject& object, std::string path, int order, Vector2 size, Color color = {}) {
  SpriteRenderer& sprite = AddSprite(object, std::move(path), order, color);
  sprite.drawMode = SpriteDrawMode::Sliced;
  sprite.size = size;
  return sprite;
}

// The board's slot size once laid out; one cell's worth of a default before that.
Vector2 SlotSize() {
  const Vector2 size = LightBoard::Instance().bottomPropSlotSize;
  return size.x > 0 ? size : Vector2{0.9f, 0.9f};
}

}  // namespace

Template Beam() {
  return {"Light", [](GameObject& object) {
            object.layer = Layer(UConst::Layer_Light1);
            object.AddComponent<Rigidbody2D>();
            object.AddComponent<BoxCollider2D>().size = kBeamBox;
            auto& beam = object.AddComponent<GamePlayLight>();
            beam.lightSpriteR2 = &AddSliced(Child(object, "Glow"), "Sprites/Light/BeamGlow", kBeam, kBeamGlow);
            beam.lightSpriteR = &AddSliced(Child(object, "Core"), "Sprites/Light/Beam", kBeam, kBeamSprite);
          }};
}

Template LightSource(const Template& beam) {
  return {"LightSource", [beam](GameObject& object) {
            AddSprite(object, "Sprites/Light/Source", kEdge + 1);
            GameObject& redPoint = Child(object, "RedPoint");
            AddSprite(redPoint, "Sprites/Light/RedPoint", kEdge + 2);
            redPoint.SetActive(false);
            auto& source = object.AddComponent<::LightSource>();
            source.lightPrefab = beam;
            source.redPoint = &redPoint;
          }};
}

Template Prop() {
  return {"Prop", [](GameObject& object) {
            object.layer = Layer(UConst::Layer_Prop);
            auto& collider = object.AddComponent<BoxCollider2D>();
            auto& area = object.AddComponent<PointerArea>();
            area.sortingOrder = kPropBody;
            auto& gesture = object.AddComponent<DragDropGesture>();
            auto& prop = object.AddComponent<::Prop>();
            prop.bc2d = &collider;
            prop.drag = &gesture;
            prop.sr = &AddSliced(Child(object, "Body"), "Sprites/Prop/Body", kPropBody, {1, 1});
            GameObject& tip = Child(object, "MergeTip");
            prop.canMergeTipEffect = &AddSprite(tip, "Sprites/Prop/MergeTip", kMergeTip);
            tip.SetActive(false);
            GameObject& icon = Child(object, "Icon");
            icon.transform().localPosition = {0, 0.08f, 0};
            prop.propSprite = &AddSprite(icon, "", kPropIcon);
            prop.iconAni = &icon.AddComponent<PropIconAnimator>();
            GameObject& label = Child(object, "Text");
            label.transform().localPosition = {0, -0.28f, 0};
            auto& text = label.AddComponent<TextMesh>();
            text.fontSize = 26;
            text.color = kTextColor;
            text.sortingOrder = kPropText;
            prop.text = &text;
          }};
}

Template TopSlot() {
  return {"TopSlot", [](GameObject& object) {
            const Vector2 size = SlotSize();
            object.layer = Layer(UConst::Layer_Slot);
            auto& slot = object.AddComponent<PropSlot>();
            slot.slotType = PropSlotType::Top;
            slot.bc2d = &object.AddComponent<BoxCollider2D>();
            slot.bc2d->size = size * 0.6f;
            slot.slotBg = &AddSliced(Child(object, "Bg"), "Sprites/Board/Slot", kSlot, size, kSlotColor);
          }};
}

Template BottomSlot() {
  return {"BottomSlot", [](GameObject& object) {
            object.layer = Layer(UConst::Layer_Slot);
            auto& slot = object.AddComponent<PropSlot>();
            slot.slotType = PropSlotType::Bottom;
            slot.bc2d = &object.AddComponent<BoxCollider2D>();
            slot.slotBg = &AddSliced(Child(object, "Bg"), "Sprites/Board/Slot", kSlot, {1, 1}, kSlotColor);
          }};
}

Template FlyText() {
  return {"FlyText", [](GameObject& object) {
            auto& text = object.AddComponent<TextMesh>();
            text.fontSize = 36;
            text.color = kFlyTextColor;
            text.sortingOrder = kFlyText;
            object.AddComponent<LightFlyText>().textMesh = &text;
          }};
}

Template Line() {
  return {"Line", [](GameObject& object) { AddSliced(object, "Sprites/Board/Line", kGrid, {1, 1}, kLineColor); }};
}

Template Boundary() {
  return {"Boundary", [](GameObject& object) {
            auto& boundary = object.AddComponent<BoardBoundary>();
            boundary.spriteR = &AddSliced(object, "Sprites/Board/Boundary", kEdge, {1, 1}, kEdgeColor);
            boundary.bc2d = &object.AddComponent<BoxCollider2D>();
          }};
}

}  // namespace BoardTemplates
