#pragma once
#include <optional>
#include <string>

#include "game/core/GameHooks.h"

/// The board's side of the calls the game core makes upward: board layout, play field, light
/// sources and the rows' slot strings. The layers above derive from it to add their own calls
/// (panels, fly tips), so that one object answers the core.
class BoardHooks : public GameHooks {
 public:
  void InitNodePos() override;
  void InitGamePlay() override;
  void AddScatteId(int id) override;
  void AddLightSource(int lightIndex) override;
  void InitCurLevelDBData() override;
  void InitLightSource() override;
  std::optional<std::string> GetTopSlotSaveStr() override;
  std::optional<std::string> GetBottomSlotSaveStr() override;
};
