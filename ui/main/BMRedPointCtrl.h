#pragma once
#include "engine/core/Component.h"

class GameObject;

/// The main screen's alert dots, recomputed on every tick of the game loop: a mission reward
/// waits, the next level is affordable, a bot is ready, a new light source is affordable.
class BMRedPointCtrl : public Component {
 public:
  // The dots, switched on and off; where each sits is the scene's.
  GameObject* missionPoint = nullptr;
  GameObject* levelPoint = nullptr;
  GameObject* botsPoint = nullptr;
  GameObject* newLightSourcePoint = nullptr;

  /// All four dots, in the order mission, level, bots, new light source.
  void UpdateRedPoint();
  /// On while at least one mission's reward can be claimed.
  void UpdateMissionPoint();
  /// On while the gold is strictly more than the next level's price. A level without a next
  /// one has nothing to unlock, so its dot stays off.
  void UpdateLevelRedPoint();
  /// On while at least one bot is ready to start.
  void UpdateBotsRedPoint();
  /// On while another light source may be bought on this level and the gold covers it.
  void UpdateNewLightSourcePoint();
};
