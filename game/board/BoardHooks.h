#pragma once
#include <string>

#include "game/core/GameHooks.h"

/// The board's side of the calls the game core makes upward: board layout, play field, light
/// sources and the rows' slot strings.
class BoardHooks : public PlayFieldHooks {
 public:
  void InitNodePos() override;
  void InitGamePlay() override;
  void AddScatteId(int id) override;
  void AddLightSource(int lightIndex) override;
  void InitCurLevelDBData() override;
  void InitLightSource() override;
  const std::string* GetTopSlotSaveStr() override;
  const std::string* GetBottomSlotSaveStr() override;

 private:
  std::string topSlotText, bottomSlotText;  // the last slot strings handed out
};
