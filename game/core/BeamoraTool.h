#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "game/core/GameEnums.h"
#include "game/core/SlotInfo.h"

/// Pictures and colours per prop, mission and bot type, the order in which light sources fill
/// their positions, and the reader of saved slot strings. The scene sets the fields (usually
/// through FillDefaults); the lookups only read them.
class BeamoraTool : public Singleton<BeamoraTool> {
 public:
  Sprite propImage_Add;
  Sprite propImage_Multi;
  Sprite propImage_AddMulti;
  Sprite propImage_ReduceMulti;
  Sprite propImage_Scatte;

  // Colour of a prop and of a beam that passed it.
  Color propColor_Add;
  Color propColor_Multi;
  Color propColor_AddMulti;
  Color propColor_ReduceMulti;
  Color propColor_Scatte;

  Sprite handBookImage_Add;
  Sprite handBookImage_Multi;
  Sprite handBookImage_AddMulti;
  Sprite handBookImage_ReduceMulti;
  Sprite handBookImage_Scatte;

  Sprite missionIcon_NewPropCount;
  Sprite missionIcon_MegreTimes;
  Sprite missionIcon_LaunchLightCount;
  Sprite missionIcon_GoldCount;
  Sprite missionIcon_ScatteLightTimes;
  Sprite missionIcon_ReflectLightTimes;
  Sprite missionIcon_Level;

  Sprite botsIcon_MoveSpeed;
  Sprite botsIcon_CreateSpeed;
  Sprite botsIcon_BaseInCome;
  Sprite botsIcon_FinalInCome;

  Color botsIconColor_MoveSpeed;
  Color botsIconColor_CreateSpeed;
  Color botsIconColor_BaseInCome;
  Color botsIconColor_FinalInCome;

  /// Sets every field to the game's own art: sprite paths below assets/ ("Sprites/Prop/Add")
  /// and glowing colours that read well on the dark board.
  void FillDefaults();

  /// Picture of the prop type; no picture for a value outside the enumeration.
  Sprite GetPropImage(PropType pt) const;
  /// Colour of the prop type; the `Add` colour for a value outside the enumeration.
  Color GetPropColor(PropType pt) const;
  Sprite GetHandBookImage(PropType pt) const;
  Sprite GetMissionIcon(MissionType mt) const;
  /// Icon of the four effect bots; no picture for the prop bots.
  Sprite GetBotsIcon(BotsType bt) const;
  /// Icon colour of the four effect bots; white for the prop bots.
  Color GetBotsIconColor(BotsType bt) const;

  /// Index into the board's five light-source positions of the n-th light source (from 1):
  /// they fill from the centre outward. 0 for a count outside 1 to 5.
  static int GetLightSourcePosIndex(int lightCount);

  /// Reads a slot string of "{slot},{propId},{level}|" entries into slot index → saved prop.
  /// Empty pieces add nothing; a piece with fewer than three fields or a field that is not a
  /// decimal integer is skipped with one log line, as is a slot index already read (the first
  /// one stays); fields after the third are ignored. A level beyond `maxStoredLevel` is read as
  /// that level, with one log line.
  static std::map<int, SlotInfo> AnalysisSlotInfo(const std::string& slotInfo);
};
