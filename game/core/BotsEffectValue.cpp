/*
 * Keeps a list of running bots and derives from it one effect value per bot type. Starting or
 * ending a bot edits the list, then recomputes the field of that type from the entries left, so
 * ending bots in any order gives the right value. A changed beam speed is passed on to the player
 * data.
 */
#include "game/core/BotsEffectValue.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/BotsData.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

void BotsEffectValue::UseBots(const BotsData& bt) {
  // Dropping an earlier entry with the same id keeps a bot from being listed twice.
  Forget(bt.id);
  running.push_back({bt.id, bt.botsType, bt.dbData.effectvalue});
  Refresh(bt.botsType);
}

void BotsEffectValue::UnUseBots(const BotsData& bt) {
  Forget(bt.id);
  Refresh(bt.botsType);
}

void BotsEffectValue::Forget(int id) {
  std::erase_if(running, [id](const RunningBot& bot) { return bot.id == id; });
}

// With 0.2 and 0.5 running the field is 0.5; once the 0.5 bot ends it falls back to 0.2. The first
// match is taken as it is, so a lone negative value is not replaced by the starting 0.
void BotsEffectValue::Refresh(BotsType type) {
  float strongest = 0;
  bool any = false;
  for (const RunningBot& bot : running) {
    if (bot.type != type) continue;
    strongest = any ? std::max(strongest, bot.value) : bot.value;
    any = true;
  }
  SetValue(type, strongest);
}

void BotsEffectValue::SetValue(BotsType type, float value) {
  float* field = Field(type);
  if (!field) {
    Log::Warning("bot type " + std::to_string(static_cast<int>(type)) + " has no effect field");
    return;
  }
  *field = value;
  // Only the beam speed is kept as a computed field; the other effects are read when used.
  if (type == BotsType::MoveSpeed && dataManager && dataManager->playerData) {
    dataManager->playerData->UpdateFinalMoveSpeed();
  }
}

// Gives null for a value outside the enumeration, which SetValue logs and skips.
float* BotsEffectValue::Field(BotsType type) {
  switch (type) {
    case BotsType::MoveSpeed: return &moveSpeed;
    case BotsType::CreateSpeed: return &createSpeed;
    case BotsType::BaseInCome: return &baseInCome;
    case BotsType::FinalInCome: return &finalInCome;
    case BotsType::Prop_Add: return &prop_Add;
    case BotsType::Prop_Multi: return &prop_Multi;
    case BotsType::Prop_AddMulti: return &prop_AddMulti;
    case BotsType::Prop_ReduceMulti: return &prop_ReduceMulti;
    case BotsType::Prop_Scatte: return &prop_Scatte;
  }
  return nullptr;
}
