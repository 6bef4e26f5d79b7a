#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"
#include "game/board/PropEffect.h"
#include "game/core/GameEnums.h"

class BoxCollider2D;
class DragDropGesture;
class PropFeedback;
class PropIconAnimator;
class PropSlot;
class SpriteRenderer;
class TextMesh;
struct PropDBData;

/// A piece on the board: a prop id (its table row), a level and the effect values beams read
/// from it. It belongs to one slot; the player drags it onto another slot to move it there,
/// to merge it with an equal prop or to swap it with another one.
class Prop final : public Component {
 public:
  int propId = 0;
  int level = 1;
  const PropDBData* dbData = nullptr;  ///< link to the prop's row; none for an id without a row
  float addValue = 0;
  float multiValue = 0;
  float fissionValue = 0;
  PropState propState = PropState::Normal;
  PropSlot* curPropSlot = nullptr;   ///< the slot the prop belongs to (link)
  /// The slot under the dragged prop: the latest slot entered that the prop still touches,
  /// from the trigger events; none outside every slot.
  PropSlot* tempPropSlot = nullptr;
  /// Tells props apart for beams that remember props after they are gone; unique per field.
  uint64_t serial = 0;

  // Parts of the prop's object (links set by the template).
  SpriteRenderer* sr = nullptr;                 ///< body, drawn at the prop's size
  SpriteRenderer* propSprite = nullptr;         ///< type icon, tinted with the type's colour
  TextMesh* text = nullptr;                     ///< effect label
  BoxCollider2D* bc2d = nullptr;                ///< met by beams and slots
  SpriteRenderer* canMergeTipEffect = nullptr;  ///< highlight while an equal prop is dragged
  PropIconAnimator* iconAni = nullptr;          ///< hit reaction of the icon
  DragDropGesture* drag = nullptr;              ///< the gesture on this object
  PropFeedback* feedback = nullptr;             ///< pops and shakes the pictures and label

  /// Sets up a prop of id `pId` at `initLevel`, drawn at `size` (world units).
  void Init(Vector2 size, int pId, int initLevel);
  void InitEffectValue();
  void UpgradeEffectValue();
  void UpdateText();
  /// One level up after a merge: values, label, sound and the merge mission.
  void UpgradeProp();
  /// Same id and same level.
  bool CanMerge(const Prop& p) const;
  void ShowCanMergeTipEffect(bool show);
  /// Glides to `pos` in 0.2 s; beams ignore the prop until it arrives.
  void MoveTo(Vector3 pos);
  /// Leaves the play field's list of row `pst` and destroys the prop.
  void DestoryProp(PropSlotType pst);
  /// Whether the prop's row gives it one of the five types.
  bool HasKnownType() const;
  PropType Type() const;
  PropEffectValues Values() const { return {addValue, multiValue, fissionValue}; }

  void DragStarted();
  void DragUpdated();
  void DragEnded();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  /// Glides to `pos` as MoveTo does; a refused drop shakes once it is home.
  void Glide(Vector3 pos, bool refused);
  void Merge(PropSlot& cur, PropSlot& tgt);
  void Swap(PropSlot& cur, PropSlot& tgt);
  void SetValues(const PropEffectValues& values);
  /// The slot under the prop where it lies now: the overlapped slot nearest its centre.
  PropSlot* SlotUnderAtRelease() const;
  /// Draws the prop over every other prop while it is dragged.
  void RaiseAbove(bool raised);

  TweenHandle moveTween;
  std::vector<PropSlot*> touchingSlots;  // slots the prop overlaps, in order of entry
  bool raised = false;
  int startedTicket = 0, updatedTicket = 0, endedTicket = 0;
};
