#pragma once
#include "framework/Singleton.h"

class BMBotsPanel;
class BMHandBookPanel;
class BMLevelPanel;
class BMMainPanel;
class BMMissionPanel;
class BMNextLevelTipPanel;
class BMIncomingSaves;
class BMRedPointCtrl;
class BMSavesPanel;
class BMSettingPanel;
class BMUpgradePanel;

/// The directory of the game's panels in the game scene: links set by the scene builder, no
/// state of its own. A link stays none while its panel is not built; callers check it.
class BMUIManager : public Singleton<BMUIManager> {
 public:
  BMRedPointCtrl* redPointCtrl = nullptr;
  BMMainPanel* bmMainPanel = nullptr;
  BMSettingPanel* settingPanel = nullptr;
  BMUpgradePanel* upgradePanel = nullptr;
  BMMissionPanel* missionPanel = nullptr;
  BMHandBookPanel* handBookPanel = nullptr;
  BMNextLevelTipPanel* nextLevelPanel = nullptr;
  BMLevelPanel* levelPanel = nullptr;
  BMBotsPanel* botsPanel = nullptr;
  BMSavesPanel* savesPanel = nullptr;
  BMIncomingSaves* incomingSaves = nullptr;
};
