#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/GameEnums.h"

class BoxCollider2D;
class Prop;
class SlotFlash;
class SpriteRenderer;

/// A place for one prop: 25 on the board's crossings (Top) and 18 in the tray (Bottom). A top
/// slot shows its background only while empty; a bottom slot always shows it.
class PropSlot final : public Component {
 public:
  int slotIndex = 0;  ///< 0 … 24 on the board, 0 … 17 in the tray
  PropSlotType slotType = PropSlotType::Top;
  Prop* curProp = nullptr;            ///< the prop held (link); none when empty
  SpriteRenderer* slotBg = nullptr;   ///< background (link)
  BoxCollider2D* bc2d = nullptr;      ///< met by dragged props; the object is on layer "Slot"
  SlotFlash* flash = nullptr;         ///< its short flash when a prop merges, swaps or arrives (link)

  /// Sets index and row, sizes background (`size`) and collider (0.6 × `size`), then restores
  /// the slot's saved prop.
  void InitSlot(int index, Vector2 size, PropSlotType pst);
  /// The same, keeping the template's sizes.
  void InitSlot(int index, PropSlotType pst);
  /// Places the saved prop of this slot, if the player's slot map holds a usable one: a prop id
  /// without a table row or a level below 1 is skipped with one log line.
  void InitSlotProp();

  void AddProp(Prop& p);
  /// Empties the slot; the prop keeps its own link to the slot.
  void RemoveProp();
  bool IsEmpty() const { return curProp == nullptr; }
  void ShowSlotBg();
  /// Flashes the slot in `color`, if it has a flash.
  void Flash(Color color);
};
