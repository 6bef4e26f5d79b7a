#include "game/core/save/ProgressKeys.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/GameEnums.h"
#include "game/core/UConst.h"
#include "game/core/save/SaveKeys.h"
#include "game/core/tables/TableLoader.h"

namespace {

constexpr std::string_view kFixedKeys[] = {
    UConst::Key_GoldCount,         UConst::Key_LevelId,         UConst::Key_IsFinal,
    UConst::Key_TopSlotInfo,       UConst::Key_BottomSlotInfo,  UConst::Key_Level_InCome,
    UConst::Key_Level_MoveSpeed,   UConst::Key_Level_CreateSpeed, UConst::Key_Level_NewProp,
    UConst::Key_Level_NewLight,    UConst::Key_PlayTime};
constexpr std::string_view kMissionKeys[] = {UConst::Key_MissionLevel, UConst::Key_MissionRewardLevel,
                                             UConst::Key_MissionCurValue};
constexpr std::string_view kBotKeys[] = {UConst::Key_BotsState, UConst::Key_BotsInUseCD, UConst::Key_BotsCD};

// A key's pattern with its {0} filled by anything: "ml{0}" holds "mlGoldCount".
bool HasShape(std::string_view pattern, std::string_view name) {
  const size_t blank = pattern.find("{0}");
  const std::string_view before = pattern.substr(0, blank), after = pattern.substr(blank + 3);
  return name.size() > before.size() + after.size() && name.starts_with(before) && name.ends_with(after);
}

}  // namespace

std::vector<std::string> ProgressKeys(const GameTables& tables) {
  std::vector<std::string> keys(std::begin(kFixedKeys), std::end(kFixedKeys));
  for (const MissionDBData& row : tables.missionDB.dataList) {
    for (std::string_view format : kMissionKeys) keys.push_back(fmt::format(fmt::runtime(format), ToName(row.missiontype)));
  }
  for (const BotsDBData& row : tables.botsDB.dataList) {
    for (std::string_view format : kBotKeys) keys.push_back(fmt::format(fmt::runtime(format), row.id));
  }
  // A mission type has many rows; its keys count once.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

bool IsProgressKey(const std::string& name) {
  if (!FindSaveKey(name)) return false;
  if (std::find(std::begin(kFixedKeys), std::end(kFixedKeys), name) != std::end(kFixedKeys)) return true;
  const auto shaped = [&](std::string_view pattern) { return HasShape(pattern, name); };
  return std::any_of(std::begin(kMissionKeys), std::end(kMissionKeys), shaped) ||
         std::any_of(std::begin(kBotKeys), std::end(kBotKeys), shaped);
}
