/*
 * Collects the fixed progress keys, then formats one set of keys for each mission row and each bot
 * row, and returns them sorted without duplicates. A mission or bot added to the tables gets its
 * keys here with no change to the code.
 */
#include "game/core/save/ProgressKeys.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/GameEnums.h"
#include "game/core/UConst.h"
#include "game/core/tables/TableLoader.h"

std::vector<std::string> ProgressKeys(const GameTables& tables) {
  std::vector<std::string> keys;
  for (std::string_view key : {UConst::Key_GoldCount, UConst::Key_LevelId, UConst::Key_IsFinal, UConst::Key_TopSlotInfo,
                               UConst::Key_BottomSlotInfo, UConst::Key_Level_InCome, UConst::Key_Level_MoveSpeed,
                               UConst::Key_Level_CreateSpeed, UConst::Key_Level_NewProp, UConst::Key_Level_NewLight}) {
    keys.emplace_back(key);
  }
  for (const MissionDBData& row : tables.missionDB.dataList) {
    for (std::string_view format : {UConst::Key_MissionLevel, UConst::Key_MissionRewardLevel, UConst::Key_MissionCurValue}) {
      // The format is a loop variable, not a compile-time constant, hence fmt::runtime.
      keys.push_back(fmt::format(fmt::runtime(format), ToName(row.missiontype)));
    }
  }
  for (const BotsDBData& row : tables.botsDB.dataList) {
    for (std::string_view format : {UConst::Key_BotsState, UConst::Key_BotsInUseCD, UConst::Key_BotsCD}) {
      // Bot id 3 gives "botsState3", "botsiucd3" and "botscd3".
      keys.push_back(fmt::format(fmt::runtime(format), row.id));
    }
  }
  // A mission type has many rows; its keys count once.
  std::sort(keys.begin(), keys.end());
  // unique drops only neighbouring duplicates, so the sort has to come first.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}
