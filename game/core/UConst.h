#pragma once
#include <string_view>

#include "game/core/GameEnums.h"

/// The game's named constants: preference keys (formats take {0}), physics layer names, the base
/// factors of beam speed and launch interval, and the mission panel's texts.
namespace UConst {

inline constexpr std::string_view Key_IsFinal = "isFinal";
inline constexpr std::string_view Key_FlyText = "flyText";
inline constexpr std::string_view Key_Piano = "piano";
inline constexpr std::string_view Key_GoldCount = "goldCount";
inline constexpr std::string_view Value_DefaultGoldCount = "10";  ///< gold of a new game and of each new level
inline constexpr std::string_view Key_LevelId = "levelId";
inline constexpr std::string_view Key_TopSlotInfo = "topSlotInfo";
inline constexpr std::string_view Key_BottomSlotInfo = "bottomSlotInfo";
inline constexpr std::string_view Key_Level_InCome = "baseIncome";
inline constexpr std::string_view Key_Level_MoveSpeed = "moveSpeed";
inline constexpr std::string_view Key_Level_CreateSpeed = "createSpeed";
inline constexpr std::string_view Key_Level_NewProp = "newProp";
inline constexpr std::string_view Key_Level_NewLight = "newLight";

// {0} is the mission type's member name.
inline constexpr std::string_view Key_MissionLevel = "ml{0}";
inline constexpr std::string_view Key_MissionRewardLevel = "mrl{0}";
inline constexpr std::string_view Key_MissionCurValue = "mv{0}";

// {0} is the bot's id in decimal.
inline constexpr std::string_view Key_BotsInUseCD = "botsiucd{0}";
inline constexpr std::string_view Key_BotsCD = "botscd{0}";
inline constexpr std::string_view Key_BotsState = "botsState{0}";

inline constexpr std::string_view Key_LevelPanelId = "levelPanelId{0}";  ///< {0}: ring position 1 to 9

inline constexpr std::string_view Key_PlayTime = "playTime";  ///< seconds of play, counted by the tick
/// When the progress was put into a save code, in milliseconds since the Unix epoch (a text).
inline constexpr std::string_view Key_ExportTime = "exportTime";
inline constexpr std::string_view Key_NumberNotation = "numberNotation";  ///< 0 the game's letters, 1 scientific
/// 1 on, -1 off, 0 or absent: as the device prefers.
inline constexpr std::string_view Key_ReducedMotion = "reducedMotion";

inline constexpr std::string_view Layer_Slot = "Slot";
inline constexpr std::string_view Layer_Light1 = "Light1";
inline constexpr std::string_view Layer_Light2 = "Light2";
inline constexpr std::string_view Layer_Boundary1 = "Boundary1";
inline constexpr std::string_view Layer_Boundary2 = "Boundary2";
inline constexpr std::string_view Layer_Prop = "Prop";

inline constexpr float Value_BaseMoveSpeed = 0.5f;    ///< factor of the final beam speed
inline constexpr float Value_BaseCreateSpeed = 3.0f;  ///< base launch interval in seconds

// Mission panel texts. Names take {0} = current stage; descriptions take {0} = target and
// {1} = progress.
inline constexpr std::string_view MissionName_NewPropCount = "道具 Lv{0}";
inline constexpr std::string_view MissionName_MegreTimes = "合并 Lv{0}";
inline constexpr std::string_view MissionName_LaunchLightCount = "光线 Lv{0}";
inline constexpr std::string_view MissionName_GoldCount = "金币 Lv{0}";
inline constexpr std::string_view MissionName_ScatteLightTimes = "散射 Lv{0}";
inline constexpr std::string_view MissionName_ReflectLightTimes = "反射 Lv{0}";
inline constexpr std::string_view MissionName_Level = "关卡 Lv{0}";

inline constexpr std::string_view MissionDesc_NewPropCount = "制作{0}次新道具 ({1}/{0})";
inline constexpr std::string_view MissionDesc_MegreTimes = "合并{0}次道具 ({1}/{0})";
inline constexpr std::string_view MissionDesc_LaunchLightCount = "发射{0}次光线 ({1}/{0})";
inline constexpr std::string_view MissionDesc_GoldCount = "收获{0}金币 ({1}/{0})";
inline constexpr std::string_view MissionDesc_ScatteLightTimes = "散射光线{0}次 ({1}/{0})";
inline constexpr std::string_view MissionDesc_ReflectLightTimes = "反射光线{0}次 ({1}/{0})";
inline constexpr std::string_view MissionDesc_Level = "通过第{0}关 ({1}/{0})";

/// Name format of a mission type; empty for a value outside the enumeration.
constexpr std::string_view MissionName(MissionType type) {
  switch (type) {
    case MissionType::NewPropCount: return MissionName_NewPropCount;
    case MissionType::MegreTimes: return MissionName_MegreTimes;
    case MissionType::LaunchLightCount: return MissionName_LaunchLightCount;
    case MissionType::GoldCount: return MissionName_GoldCount;
    case MissionType::ScatteLightTimes: return MissionName_ScatteLightTimes;
    case MissionType::ReflectLightTimes: return MissionName_ReflectLightTimes;
    case MissionType::Level: return MissionName_Level;
  }
  return {};
}

/// Description format of a mission type; empty for a value outside the enumeration.
constexpr std::string_view MissionDesc(MissionType type) {
  switch (type) {
    case MissionType::NewPropCount: return MissionDesc_NewPropCount;
    case MissionType::MegreTimes: return MissionDesc_MegreTimes;
    case MissionType::LaunchLightCount: return MissionDesc_LaunchLightCount;
    case MissionType::GoldCount: return MissionDesc_GoldCount;
    case MissionType::ScatteLightTimes: return MissionDesc_ScatteLightTimes;
    case MissionType::ReflectLightTimes: return MissionDesc_ReflectLightTimes;
    case MissionType::Level: return MissionDesc_Level;
  }
  return {};
}

}  // namespace UConst

/// Rich-text colour tags for the game's texts.
namespace ColorConst {

inline constexpr std::string_view Red = "[FF0000]";
inline constexpr std::string_view Orange = "[FF8C00]";
inline constexpr std::string_view Yellow = "[FFE600]";
inline constexpr std::string_view Green = "[32E632]";
inline constexpr std::string_view Cyan = "[00E5FF]";
inline constexpr std::string_view Blue = "[2F7BFF]";
inline constexpr std::string_view Purple = "[B04CFF]";
inline constexpr std::string_view Pink = "[FF5FA2]";
inline constexpr std::string_view Gold = "[FFD24A]";
inline constexpr std::string_view Gray = "[9A9A9A]";
inline constexpr std::string_view White = "[FFFFFF]";

}  // namespace ColorConst
