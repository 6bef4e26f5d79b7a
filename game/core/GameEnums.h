#pragma once
#include <string_view>

#include "framework/EnumNames.h"

/// The game's shared enumerations. Member names are part of saved keys and of the driver's
/// output, so they are spelled exactly as they are stored.

enum class PropType { Add = 0, Multi = 1, AddMulti = 2, ReduceMulti = 3, Scatte = 4 };
enum class PropState { Normal = 0, OnDrag = 1, Moving = 2 };
enum class PropSlotType { Top = 0, Bottom = 1 };
enum class UpgradeType { BaseIncome = 0, MoveSpeed = 1, CreateSpeed = 2, NewLight = 3, NewProp = 4 };
enum class MissionType {
  NewPropCount = 0, MegreTimes = 1, LaunchLightCount = 2, GoldCount = 3,
  ScatteLightTimes = 4, ReflectLightTimes = 5, Level = 6
};
enum class MissionState { Normal = 0, Reward = 1, Clear = 2 };
enum class BotsType {
  MoveSpeed = 0, CreateSpeed = 1, BaseInCome = 2, FinalInCome = 3, Prop_Add = 4,
  Prop_Multi = 5, Prop_AddMulti = 6, Prop_ReduceMulti = 7, Prop_Scatte = 8
};
enum class BotsState { Empty = 0, InUse = 1, CD = 2 };
enum class SoundType {
  BGM = 0, BtnClick = 1, Upgrade = 2, LaunchLight = 3, GetGold = 4, Error = 5, Error2 = 6, NewProp = 7
};

/// Member name of a value; empty for a value outside the enumeration.
std::string_view ToName(PropType v);
std::string_view ToName(PropState v);
std::string_view ToName(PropSlotType v);
std::string_view ToName(UpgradeType v);
std::string_view ToName(MissionType v);
std::string_view ToName(MissionState v);
std::string_view ToName(BotsType v);
std::string_view ToName(BotsState v);
std::string_view ToName(SoundType v);

template <> constexpr int EnumCount<PropType>() { return 5; }
template <> constexpr int EnumCount<PropState>() { return 3; }
template <> constexpr int EnumCount<PropSlotType>() { return 2; }
template <> constexpr int EnumCount<UpgradeType>() { return 5; }
template <> constexpr int EnumCount<MissionType>() { return 7; }
template <> constexpr int EnumCount<MissionState>() { return 3; }
template <> constexpr int EnumCount<BotsType>() { return 9; }
template <> constexpr int EnumCount<BotsState>() { return 3; }
template <> constexpr int EnumCount<SoundType>() { return 8; }
