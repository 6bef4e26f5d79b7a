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
#include "game/board/PropFeedback.h"
#include "game/board/PropIconAnimator.h"
#include "game/board/PropSlot.h"
#include "game/board/SlotFlash.h"
#include "game/core/UConst.h"

namespace BoardTemplates {

namespace {

// Drawing order on the board, back to front; the tray sprite under the slots stays at 0. The
// beams' halos and cores have orders of their own, so that each set goes out as one batch
// however many beams fly.
enum Sorting { kSlot = 1, kGrid = 2, kEdge = 3, kBeamGlow = 5, kBeamCore = 6, kMergeTip = 9, kPropBody = 10,
               kPropIcon = 11, kPropText = 12, kFlyText = 20 };

constexpr Color kTextColor{1, 1, 1, 1};
// The prop's label, in shares of the prop's picture: the tile takes its middle 0.875 and its
// value band lies from 0.66 to 0.86 down, under the symbol (tools/art draws them so). A label too
// wide for the tile is squeezed a little, then drawn smaller.
constexpr float kLabelY = -0.25625f;
constexpr float kLabelSize = 34;  // font size per world unit of picture
constexpr float kLabelWidth = 0.82f;
constexpr float kLabelSqueeze = 0.82f;
constexpr Color kFlyTextColor{1.00f, 0.86f, 0.35f, 1};
constexpr Color kFlyTextOutline{0.03f, 0.03f, 0.09f, 1};
constexpr float kFlyTextOutlineWidth = 0.1f;  // of the font size


constexpr Vector2 kBeamBox{0.1f, 0.1f};
constexpr float kBeamLength = 0.8f;  // of a cell

int Layer(std::string_view name) { return PhysicsLayers::LayerFromName(name); }

GameObject& Child(GameObject& parent, std::string name) {
  return parent.scene().CreateObject(std::move(name), &parent.transform());
}

// Pictures are drawn stretched to a size in world units, so their pixel sizes do not matter.
SpriteRenderer& AddSprite(GameObject& object, std::string path, int order, Vector2 size) {
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite{std::move(path)};
  sprite.sortingOrder = order;
  sprite.drawMode = SpriteDrawMode::Sliced;
  sprite.size = size;
  return sprite;
}

// The board's cell once laid out (objects are built after that); 1 before.
float Cell() {
  const float c = LightBoard::Instance().cellWidth;
  return c > 0 ? c : 1.0f;
}

Vector2 Square(float side) { return {side, side}; }

Vector2 SlotSize() { return Square(0.9f * Cell()); }

// A ring of light around the slot, behind its prop, shown only while it flashes.
SlotFlash& AddFlash(GameObject& slot, Vector2 size) {
  GameObject& object = Child(slot, "Flash");
  SlotFlash& flash = object.AddComponent<SlotFlash>();
  flash.ring = &AddSprite(object, "Sprites/Board/MergeHighlight", kMergeTip, size * 1.2f);
  flash.ring->blend = BlendMode::Additive;
  object.SetActive(false);
  return flash;
}

}  // namespace

Template Beam() {
  return {"Light", [](GameObject& object) {
            object.layer = Layer(UConst::Layer_Light1);
            object.AddComponent<Rigidbody2D>();
            object.AddComponent<BoxCollider2D>().SetSize(kBeamBox);
            auto& beam = object.AddComponent<GamePlayLight>();
            const float c = Cell();
            // Both pictures sit on the beam's own object: one object per beam keeps the
            // thousands launched a second cheap to create, move and destroy.
            beam.lightSpriteR2 = &AddSprite(object, "Sprites/Board/BeamGlow", kBeamGlow, Square(0.7f * c));
            beam.lightSpriteR2->blend = BlendMode::Additive;
            beam.lightSpriteR =
                &AddSprite(object, "Sprites/Board/Beam", kBeamCore, {0.25f * kBeamLength * c, kBeamLength * c});
            beam.lightSpriteR->blend = BlendMode::Additive;
          }};
}

Template LightSource(const Template& beam) {
  return {"LightSource", [beam](GameObject& object) {
            const float c = Cell();
            AddSprite(object, "Sprites/Board/LightSource", kEdge + 1, Square(0.8f * c));
            GameObject& redPoint = Child(object, "RedPoint");
            redPoint.transform().SetLocalPosition({0, -0.12f * c, 0});
            AddSprite(redPoint, "Sprites/Board/LaunchFlash", kEdge + 2, Square(0.6f * c)).blend = BlendMode::Additive;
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
            // The prop's size as Init will set it: 0.9 of a tray slot. Its pictures and label sit
            // on one object, which pops and shakes without moving the prop's collider.
            const float side = 0.81f * Cell();
            GameObject& look = Child(object, "Look");
            prop.feedback = &look.AddComponent<PropFeedback>();
            prop.sr = &AddSprite(Child(look, "Body"), "Sprites/Prop/Tile", kPropBody, Square(side));
            GameObject& tip = Child(look, "MergeTip");
            prop.canMergeTipEffect = &AddSprite(tip, "Sprites/Board/MergeHighlight", kMergeTip, Square(1.2f * side));
            tip.SetActive(false);
            GameObject& icon = Child(look, "Icon");
            prop.propSprite = &AddSprite(icon, "", kPropIcon, Square(side));
            prop.iconAni = &icon.AddComponent<PropIconAnimator>();
            // One line on the tile's value band under the symbol, whatever the level: a label too
            // long for the band is drawn smaller, never over the symbol or past the tile.
            GameObject& label = Child(look, "Text");
            label.transform().SetLocalPosition({0, kLabelY * side, 0});
            auto& text = label.AddComponent<TextMesh>();
            text.fontSize = kLabelSize * side;
            text.maxWidth = kLabelWidth * side;
            text.minSqueeze = kLabelSqueeze;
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
            slot.bc2d->SetSize(size * 0.6f);
            slot.slotBg = &AddSprite(Child(object, "Bg"), "Sprites/Board/Slot", kSlot, size);
            slot.flash = &AddFlash(object, size);
          }};
}

Template BottomSlot() {
  return {"BottomSlot", [](GameObject& object) {
            object.layer = Layer(UConst::Layer_Slot);
            auto& slot = object.AddComponent<PropSlot>();
            slot.slotType = PropSlotType::Bottom;
            slot.bc2d = &object.AddComponent<BoxCollider2D>();
            slot.slotBg = &AddSprite(Child(object, "Bg"), "Sprites/Board/TraySlot", kSlot, SlotSize());
            slot.flash = &AddFlash(object, SlotSize());
          }};
}

Template FlyText() {
  // Sized and placed at its exit each time it shows (FlyTextPlaces); a dark outline keeps the
  // gold readable over beams of every colour, the yellow ones included.
  return {"FlyText", [](GameObject& object) {
            auto& text = object.AddComponent<TextMesh>();
            text.color = kFlyTextColor;
            text.outlineColor = kFlyTextOutline;
            text.outlineWidth = kFlyTextOutlineWidth;
            text.sortingOrder = kFlyText;
            object.AddComponent<LightFlyText>().textMesh = &text;
          }};
}

Template Line() {
  // A hairline of the board: never thinner than a pixel, however small the window.
  return {"Line", [](GameObject& object) {
            AddSprite(object, "Sprites/Board/GridLine", kGrid, {1, 1}).minScreenThickness = 1;
          }};
}

Template Boundary() {
  return {"Boundary", [](GameObject& object) {
            auto& boundary = object.AddComponent<BoardBoundary>();
            boundary.spriteR = &AddSprite(object, "Sprites/Board/Boundary", kEdge, {1, 1});
            boundary.spriteR->minScreenThickness = 1;
            boundary.bc2d = &object.AddComponent<BoxCollider2D>();
          }};
}

}  // namespace BoardTemplates
