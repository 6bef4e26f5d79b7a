/*
 * Forwards the game core's calls to the LightBoard and GamePlay singletons, looked up on every
 * call, and keeps only the two slot strings itself.
 */
#include "game/board/BoardHooks.h"

#include "game/board/GamePlay.h"
#include "game/board/LightBoard.h"

void BoardHooks::InitNodePos() { LightBoard::Instance().InitNodePos(); }

void BoardHooks::InitGamePlay() { GamePlay::Instance().InitGamePlay(); }

void BoardHooks::AddScatteId(int id) { GamePlay::Instance().AddScatteId(id); }

void BoardHooks::AddLightSource(int lightIndex) { GamePlay::Instance().AddLightSource(lightIndex); }

void BoardHooks::InitCurLevelDBData() { GamePlay::Instance().InitCurLevelDBData(); }

void BoardHooks::InitLightSource() { GamePlay::Instance().InitLightSource(); }

// The pointer refers to a member that the next call writes again, so copy the text to keep it.
const std::string* BoardHooks::GetTopSlotSaveStr() {
  GamePlay::Instance().WriteSlotSaveStr(PropSlotType::Top, topSlotText);
  return &topSlotText;
}

// Separate buffer, so fetching this row leaves the top row's string intact.
const std::string* BoardHooks::GetBottomSlotSaveStr() {
  GamePlay::Instance().WriteSlotSaveStr(PropSlotType::Bottom, bottomSlotText);
  return &bottomSlotText;
}
