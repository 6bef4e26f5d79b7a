#include "game/board/Prop.h"

#include <initializer_list>
#include <limits>
#include <vector>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gesture/DragDropGesture.h"
#include "engine/input/PointerArea.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/board/PropDrop.h"
#include "game/board/PropFeedback.h"
#include "game/board/PropSlot.h"
#include "game/board/SlotFlash.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/save/SaveHistory.h"
#include "game/core/UConst.h"

namespace {

constexpr float kMoveTime = 0.2f;
constexpr int kDragSortingBoost = 100;

void PlaySound(SoundType sound) { SoundManager::Instance().PlayAudio(ToName(sound), false, 1); }

// The slot overlapping `box` whose centre is nearest the box's centre; none outside every slot.
PropSlot* NearestOverlappingSlot(const Aabb& box, const GamePlay& gamePlay) {
  PropSlot* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const std::vector<PropSlot*>* slots : {&gamePlay.topPropSlotList, &gamePlay.bottomPropSlotList}) {
    for (PropSlot* slot : *slots) {
      if (!slot->bc2d || !slot->bc2d->isActiveAndEnabled()) continue;
      const Aabb slotBox = slot->bc2d->WorldBox();
      if (!Overlaps(box, slotBox)) continue;
      const float distance = (slotBox.Center() - box.Center()).Length();
      if (distance >= nearestDistance) continue;
      nearestDistance = distance;
      nearest = slot;
    }
  }
  return nearest;
}

}  // namespace

void Prop::Awake() { serial = GamePlay::Instance().NextPropSerial(); }

void Prop::Init(Vector2 size, int pId, int initLevel) {
  propState = PropState::Normal;
  if (sr) {
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = size;
  }
  if (bc2d) bc2d->SetSize(size * 0.8f);
  if (auto* area = gameObject().GetComponent<PointerArea>()) area->size = size;
  if (feedback) feedback->size = size.x;
  propId = pId;
  level = initLevel;
  dbData = DataManagerBeamora::Instance().GetPropDBData(pId);
  if (!dbData) Log::Warning("prop id " + std::to_string(pId) + " has no row in the prop table; it has no effect");
  const BeamoraTool& tool = BeamoraTool::Instance();
  const PropType type = Type();
  if (propSprite) {
    propSprite->sprite = tool.GetPropImage(type);
    propSprite->color = tool.GetPropColor(type);
  }
  if (canMergeTipEffect) canMergeTipEffect->color = tool.GetPropColor(type);
  InitEffectValue();
  UpdateText();
  ShowCanMergeTipEffect(false);
}

bool Prop::HasKnownType() const {
  return dbData && static_cast<int>(dbData->proptype) >= 0 &&
         static_cast<int>(dbData->proptype) < EnumCount<PropType>();
}

// A prop without a row reads as an unknown type: no picture, the Add colour, no values.
PropType Prop::Type() const { return dbData ? dbData->proptype : static_cast<PropType>(-1); }

void Prop::SetValues(const PropEffectValues& values) {
  addValue = values.addValue;
  multiValue = values.multiValue;
  fissionValue = values.fissionValue;
}

void Prop::InitEffectValue() {
  if (HasKnownType()) SetValues(PropEffect::InitValues(*dbData, level));
}

void Prop::UpgradeEffectValue() {
  if (!HasKnownType()) return;
  PropEffectValues values = Values();
  PropEffect::Upgrade(values, *dbData);
  SetValues(values);
}

void Prop::UpdateText() {
  if (!text || !HasKnownType()) return;
  text->text = PropEffect::Text(Type(), Values());
}

void Prop::UpgradeProp() {
  ++level;
  UpgradeEffectValue();
  UpdateText();
  PlaySound(SoundType::Upgrade);
  DataManagerBeamora::Instance().AddMissionValue(MissionType::MegreTimes, 1);
}

bool Prop::CanMerge(const Prop& p) const { return p.propId == propId && p.level == level; }

void Prop::ShowCanMergeTipEffect(bool show) {
  if (canMergeTipEffect) canMergeTipEffect->gameObject().SetActive(show);
}

void Prop::MoveTo(Vector3 pos) { Glide(pos, false); }

void Prop::Glide(Vector3 pos, bool refused) {
  propState = PropState::OnDrag;
  moveTween.Kill();
  moveTween = Engine::Get().Tweens().Move(transform(), pos, kMoveTime).OnComplete([this, refused] {
    propState = PropState::Normal;
    if (refused && feedback) feedback->Shake();
  });
}

void Prop::DestoryProp(PropSlotType pst) {
  GamePlay::Instance().RemoveProp(*this, pst);
  Engine::Get().Destroy(gameObject());
}

void Prop::OnEnable() {
  if (!drag) return;
  startedTicket = drag->dragStarted.Add([this](DragDropGesture&) { DragStarted(); });
  updatedTicket = drag->dragUpdated.Add([this](DragDropGesture&) { DragUpdated(); });
  endedTicket = drag->dragEnded.Add([this](DragDropGesture&) { DragEnded(); });
}

void Prop::OnDisable() {
  if (!drag) return;
  drag->dragStarted.Remove(startedTicket);
  drag->dragUpdated.Remove(updatedTicket);
  drag->dragEnded.Remove(endedTicket);
}

// The play field's lists and the slot never keep a link to a prop that is gone.
void Prop::OnDestroy() {
  if (curPropSlot && curPropSlot->curProp == this) curPropSlot->RemoveProp();
  if (GamePlay::HasInstance()) GamePlay::Instance().ForgetProp(*this);
}

void Prop::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().layer != PhysicsLayers::LayerFromName(UConst::Layer_Slot)) return;
  PropSlot* slot = other.gameObject().GetComponent<PropSlot>();
  if (!slot) return;
  std::erase(touchingSlots, slot);
  touchingSlots.push_back(slot);
  tempPropSlot = slot;
}

// Leaving the slot under the prop falls back to the slot entered before it that the prop still
// touches, so a prop between two slots that moves back over the first one drops there. The slot
// is found among the touched ones by its object: beams leave props thousands of times a second.
void Prop::OnTriggerExit2D(Collider2D& other) {
  const auto touched = std::find_if(touchingSlots.begin(), touchingSlots.end(),
                                    [&](const PropSlot* s) { return &s->gameObject() == &other.gameObject(); });
  if (touched == touchingSlots.end()) return;
  PropSlot* slot = *touched;
  touchingSlots.erase(touched);
  if (tempPropSlot == slot) tempPropSlot = touchingSlots.empty() ? nullptr : touchingSlots.back();
}

void Prop::DragStarted() {
  moveTween.Kill();  // a prop picked up while gliding stays with the pointer
  propState = PropState::OnDrag;
  RaiseAbove(true);
  GamePlay::Instance().ShowCanMergeTipEffect(true, *this);
}

void Prop::DragUpdated() {}

void Prop::DragEnded() {
  GamePlay& gamePlay = GamePlay::Instance();
  gamePlay.ShowCanMergeTipEffect(false, *this);
  RaiseAbove(false);
  PropSlot* cur = curPropSlot;
  PropSlot* tgt = SlotUnderAtRelease();
  tempPropSlot = nullptr;
  if (!cur) {
    Log::Warning("a dragged prop without a slot stays where it was dropped");
    propState = PropState::Normal;
    return;
  }
  const DropOutcome outcome = ClassifyDrop(*this, *cur, tgt);
  switch (outcome) {
    case DropOutcome::ReturnHome:
      // Dropped outside every slot it is refused; back on its own slot it simply settles.
      Glide(cur->transform().position(), tgt == nullptr);
      break;
    case DropOutcome::MoveInRow:
      cur->RemoveProp();
      tgt->AddProp(*this);
      MoveTo(tgt->transform().position());
      break;
    case DropOutcome::MoveAcrossRows:
      MoveTo(tgt->transform().position());
      cur->RemoveProp();
      tgt->AddProp(*this);
      gamePlay.ChangePropRow(*this, cur->slotType, tgt->slotType);
      break;
    case DropOutcome::Merge:
      Merge(*cur, *tgt);
      break;
    case DropOutcome::SwapInRow:
      Swap(*cur, *tgt);
      PlaySound(SoundType::Error2);
      break;
    case DropOutcome::SwapAcrossRows:
      gamePlay.ChangePropRow(*this, cur->slotType, tgt->slotType);
      gamePlay.ChangePropRow(*tgt->curProp, tgt->slotType, cur->slotType);
      Swap(*cur, *tgt);
      break;
  }
  // The rows as they are now, in the same commit as anything the drop counted.
  gamePlay.SaveProgress();
  if (outcome == DropOutcome::Merge) SaveHistory::MarkStep(SaveStep::MergedProps, std::to_string(tgt->curProp->level));
  else if (outcome != DropOutcome::ReturnHome) SaveHistory::MarkStep(SaveStep::MovedProp);
}

// The trigger events of the release frame's last move arrive only with the next physics step,
// so the slot is worked out from where the prop lies now.
PropSlot* Prop::SlotUnderAtRelease() const {
  if (!bc2d || !bc2d->isActiveAndEnabled()) return tempPropSlot;
  return NearestOverlappingSlot(bc2d->WorldBox(), GamePlay::Instance());
}

void Prop::RaiseAbove(bool raise) {
  if (raise == raised) return;
  raised = raise;
  const int change = raise ? kDragSortingBoost : -kDragSortingBoost;
  for (Renderer* part : std::initializer_list<Renderer*>{sr, propSprite, text, canMergeTipEffect}) {
    if (part) part->sortingOrder += change;
  }
}

void Prop::Merge(PropSlot& cur, PropSlot& tgt) {
  cur.RemoveProp();
  Prop& survivor = *tgt.curProp;
  survivor.UpgradeProp();
  if (survivor.feedback) survivor.feedback->Pop();
  tgt.Flash(BeamoraTool::Instance().GetPropColor(survivor.Type()));
  DestoryProp(cur.slotType);
}

void Prop::Swap(PropSlot& cur, PropSlot& tgt) {
  Prop& other = *tgt.curProp;
  other.MoveTo(cur.transform().position());
  MoveTo(tgt.transform().position());
  cur.AddProp(other);
  tgt.AddProp(*this);
  cur.Flash(SlotFlash::kSwapColor);
  tgt.Flash(SlotFlash::kSwapColor);
}
