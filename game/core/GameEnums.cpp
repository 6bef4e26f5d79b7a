/*
 * Converts the shared enumerations to their member names and back. One name table per enumeration
 * feeds a macro that defines both directions, so they cannot disagree.
 */
#include "game/core/GameEnums.h"

#include <array>

#include "framework/EnumNames.h"

namespace {

// In these tables a name's position equals its member's number: "Scatte" is at index 4, as
// PropType::Scatte is 4. A new member needs its name at the same position, a larger array size and
// a new EnumCount in the header. Too few names still compile and leave empty entries at the end.
constexpr std::array<std::string_view, 5> kPropType{"Add", "Multi", "AddMulti", "ReduceMulti", "Scatte"};
constexpr std::array<std::string_view, 3> kPropState{"Normal", "OnDrag", "Moving"};
constexpr std::array<std::string_view, 2> kPropSlotType{"Top", "Bottom"};
constexpr std::array<std::string_view, 5> kUpgradeType{"BaseIncome", "MoveSpeed", "CreateSpeed", "NewLight", "NewProp"};
// Spelling must match what is already stored, so "MegreTimes" stays as it is.
constexpr std::array<std::string_view, 7> kMissionType{"NewPropCount", "MegreTimes", "LaunchLightCount", "GoldCount",
                                                       "ScatteLightTimes", "ReflectLightTimes", "Level"};
constexpr std::array<std::string_view, 3> kMissionState{"Normal", "Reward", "Clear"};
constexpr std::array<std::string_view, 9> kBotsType{"MoveSpeed", "CreateSpeed", "BaseInCome",
                                                    "FinalInCome", "Prop_Add", "Prop_Multi",
                                                    "Prop_AddMulti", "Prop_ReduceMulti", "Prop_Scatte"};
constexpr std::array<std::string_view, 3> kBotsState{"Empty", "InUse", "CD"};
constexpr std::array<std::string_view, 8> kSoundType{"BGM", "BtnClick", "Upgrade", "LaunchLight",
                                                     "GetGold", "Error", "Error2", "NewProp"};

}  // namespace

// Defines a ToName overload and the EnumFromName specialization for E. The header gives the
// template no general body, so using it with an enumeration not listed below fails at link time.
#define BEAMORA_ENUM_NAMES(E, table)                                \
  std::string_view ToName(E v) { return EnumNames::NameOf(table, v); } \
  template <>                                                       \
  std::optional<E> EnumFromName<E>(std::string_view name) {         \
    return EnumNames::FromName<E>(table, name);                     \
  }

BEAMORA_ENUM_NAMES(PropType, kPropType)
BEAMORA_ENUM_NAMES(PropState, kPropState)
BEAMORA_ENUM_NAMES(PropSlotType, kPropSlotType)
BEAMORA_ENUM_NAMES(UpgradeType, kUpgradeType)
BEAMORA_ENUM_NAMES(MissionType, kMissionType)
BEAMORA_ENUM_NAMES(MissionState, kMissionState)
BEAMORA_ENUM_NAMES(BotsType, kBotsType)
BEAMORA_ENUM_NAMES(BotsState, kBotsState)
BEAMORA_ENUM_NAMES(SoundType, kSoundType)
