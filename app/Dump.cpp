#include "app/Dump.h"

#include <array>

#include <nlohmann/json.hpp>

#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/display/ComfortSettings.h"
#include "shell/bootstrap/ShellDump.h"
#include "uikit/UIManager.h"

namespace {

// Keys stay in the order they are added, which keeps a dump easy to read.
using json = nlohmann::ordered_json;

std::string Name(auto value) { return std::string(ToName(value)); }

// The player's progress; null before the player data exists.
void AddProgress(DumpSources& sources, json& dump) {
  const PlayerData* player = sources.dataManager.playerData.get();
  if (!player) {
    for (const char* key : {"gold", "level", "isFinal", "showFlyText", "pianoSoundEffect", "levels"}) {
      dump[key] = nullptr;
    }
    return;
  }
  dump["gold"] = player->goldCount.ToText();
  dump["level"] = player->curLevelId;
  dump["isFinal"] = player->isFinal;
  dump["showFlyText"] = player->showFlyText;
  dump["pianoSoundEffect"] = player->pianoSoundEffect;
  dump["levels"] = {{"baseIncome", player->level_income},     {"moveSpeed", player->level_moveSpeed},
                    {"createSpeed", player->level_createSpeed}, {"newProp", player->level_newProp},
                    {"newLight", player->level_lightCount}};
}

// Prices in their text form. Without a row for the current level no price exists; the unlock
// price exists only when there is a next level.
void AddPrices(DumpSources& sources, json& dump) {
  const PlayerData* player = sources.dataManager.playerData.get();
  json prices = {{"newPropCost", nullptr},       {"incomeUpCost", nullptr}, {"moveSpeedUpCost", nullptr},
                 {"createSpeedUpCost", nullptr}, {"newLightCost", nullptr}, {"nextLevelUnLockCost", nullptr}};
  if (player && player->curLevelDBData) {
    prices["newPropCost"] = player->newPropCost.ToText();
    prices["incomeUpCost"] = player->incomeUpCost.ToText();
    prices["moveSpeedUpCost"] = player->moveSpeedUpCost.ToText();
    prices["createSpeedUpCost"] = player->createSpeedUpCost.ToText();
    prices["newLightCost"] = player->newLightCost.ToText();
    if (sources.dataManager.GetLevelDBData(player->curLevelId + 1)) {
      prices["nextLevelUnLockCost"] = player->nextLevelUnLockCost.ToText();
    }
  }
  dump["prices"] = std::move(prices);
}

void AddMissions(DumpSources& sources, json& dump) {
  json missions = json::array();
  for (const MissionData& mission : sources.dataManager.missionDataList) {
    missions.push_back({{"type", Name(mission.missionType)},
                        {"state", Name(mission.missionState)},
                        {"curLevel", mission.curLevel},
                        {"rewardLevel", mission.rewardLevel},
                        {"curValue", mission.curValue.ToText()},
                        {"targetValue", mission.targetValue.ToText()}});
  }
  dump["missions"] = std::move(missions);
}

void AddBots(DumpSources& sources, json& dump) {
  json bots = json::array();
  for (const BotsData& bot : sources.dataManager.botsDataList) {
    bots.push_back({{"id", bot.id},
                    {"type", Name(bot.botsType)},
                    {"state", Name(bot.botsState)},
                    {"inUseCDEndTime", bot.inUseCDEndTime},
                    {"cdEndTime", bot.cdEndTime}});
  }
  dump["bots"] = std::move(bots);
}

// The props of a row by slot index; a prop whose id has no row has no type.
json PropsOf(const std::vector<PropSlot*>& slots) {
  json props = json::object();
  for (const PropSlot* slot : slots) {
    const Prop* prop = slot->curProp;
    if (!prop) continue;
    props[std::to_string(slot->slotIndex)] = {
        {"propId", prop->propId},
        {"level", prop->level},
        {"type", prop->HasKnownType() ? json(Name(prop->Type())) : json(nullptr)}};
  }
  return props;
}

// The board's contents: props by row, light sources and beams in flight; null before the
// board exists.
void AddBoard(DumpSources& sources, json& dump) {
  const GamePlay* gamePlay = sources.gamePlay;
  dump["top"] = gamePlay ? PropsOf(gamePlay->topPropSlotList) : json(nullptr);
  dump["bottom"] = gamePlay ? PropsOf(gamePlay->bottomPropSlotList) : json(nullptr);
  dump["lights"] = gamePlay ? json(gamePlay->sourceList.size()) : json(nullptr);
  dump["beams"] = gamePlay ? json(gamePlay->lightList.size()) : json(nullptr);
}

void AddFlyTips(DumpSources& sources, json& dump) { dump["flyTips"] = sources.uiManager.TakeShownTips(); }

void AddSounds(DumpSources& sources, json& dump) { dump["sounds"] = sources.soundManager.TakeRecentSounds(); }

// The shell's part: channel and user time id (null before Main exists), the addresses opened
// and toasts shown since the previous dump, and the message box while it is shown.
void AddShell(DumpSources&, json& dump) {
  ShellDumpState shell = TakeShellDumpState();
  dump["channel"] = shell.channel ? json(*shell.channel) : json(nullptr);
  dump["utid"] = shell.utid ? json(*shell.utid) : json(nullptr);
  dump["openedUrls"] = std::move(shell.openedUrls);
  dump["toasts"] = std::move(shell.toasts);
  dump["messageBox"] = shell.messageBox.shown
                           ? json{{"text", shell.messageBox.content}, {"buttons", shell.messageBox.buttons}}
                           : json(nullptr);
}

// The current language's member name; null before the game's Localization exists.
void AddLanguage(DumpSources&, json& dump) {
  dump["language"] = Localization::HasInstance() ? json(Name(Localization::Instance().curLanguage)) : json(nullptr);
}

// How amounts are shown and whether motion is reduced; the dump's own amounts stay in letters.
void AddComfort(DumpSources& sources, json& dump) {
  const ComfortSettings& comfort = sources.dataManager.comfortSettings;
  dump["notation"] = NotationName(comfort.notation);
  dump["reducedMotion"] = comfort.reducedMotion;
}

// Each part of the game contributes its keys here, in this order.
constexpr std::array contributors{AddProgress, AddPrices, AddMissions, AddBots,     AddBoard,
                                  AddFlyTips,  AddSounds, AddShell,    AddLanguage, AddComfort};

}  // namespace

std::string DumpState(DumpSources& sources) {
  json dump = json::object();
  for (auto contribute : contributors) contribute(sources, dump);
  return dump.dump(-1, ' ', false, json::error_handler_t::replace);
}
