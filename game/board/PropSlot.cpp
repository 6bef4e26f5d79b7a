/*
 * Gives a slot its place in a row, restores its saved prop and keeps the links between slot and
 * prop. Both InitSlot forms set index and type before InitSlotProp, which looks up the saved entry
 * by them. AddProp and RemoveProp touch only links and background; position and row lists are left
 * to their callers.
 */
#include "game/board/PropSlot.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Util.h"
#include "game/board/GamePlay.h"
#include "game/board/LightBoard.h"
#include "game/board/Prop.h"
#include "game/board/SlotFlash.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

void PropSlot::InitSlot(int index, Vector2 size, PropSlotType pst) {
  slotIndex = index;
  slotType = pst;
  if (slotBg) {
    slotBg->drawMode = SpriteDrawMode::Sliced;
    slotBg->size = size;
  }
  if (bc2d) bc2d->SetSize(size * 0.6f);
  InitSlotProp();
}

void PropSlot::InitSlot(int index, PropSlotType pst) {
  slotIndex = index;
  slotType = pst;
  InitSlotProp();
}

void PropSlot::InitSlotProp() {
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  const PlayerData* player = data.playerData.get();
  if (!player) return;
  const auto& saved = slotType == PropSlotType::Top ? player->topSlotInfoDic : player->bottomSlotInfoDic;
  const auto entry = saved.find(slotIndex);
  if (entry == saved.end()) return;
  const SlotInfo& info = entry->second;
  // Checked before anything is built, so a skipped entry leaves the slot empty and its background
  // showing.
  if (!data.GetPropDBData(info.propId) || info.propLevel < 1) {
    Log::Warning(fmt::format("saved {} slot {} holds prop {} at level {}, which the game cannot place; skipped",
                             ToName(slotType), slotIndex, info.propId, info.propLevel));
    return;
  }
  GamePlay& gamePlay = GamePlay::Instance();
  Prop* prop = Util::CreateItem<Prop>(gamePlay.propPrefab, gamePlay.propRoot);
  if (!prop) {
    Log::Error("the prop template has no Prop");
    return;
  }
  prop->Init(LightBoard::Instance().bottomPropSlotSize * 0.9f, info.propId, info.propLevel);
  AddProp(*prop);
  prop->transform().SetPosition(transform().position());
  gamePlay.PropList(slotType).push_back(prop);
}

// An earlier prop is simply replaced, which lets a swap call this on both slots without emptying
// them first.
void PropSlot::AddProp(Prop& p) {
  curProp = &p;
  p.curPropSlot = this;
  if (slotType == PropSlotType::Top && slotBg) slotBg->SetEnabled(false);
}

// The prop's own curPropSlot is left as it was; the next AddProp overwrites it.
void PropSlot::RemoveProp() {
  curProp = nullptr;
  if (slotType == PropSlotType::Top) ShowSlotBg();
}

void PropSlot::ShowSlotBg() {
  if (slotBg) slotBg->SetEnabled(true);
}

void PropSlot::Flash(Color color) {
  if (flash) flash->Play(color);
}
