#pragma once
#include <optional>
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
  std::optional<std::string> GetTopSlotSaveStr() override;
  std::optional<std::string> GetBottomSlotSaveStr() override;
};
