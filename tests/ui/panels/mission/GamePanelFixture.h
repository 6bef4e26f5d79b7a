#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"
#include "game/core/tables/TableLoader.h"
#include "ui/UIRootBuilder.h"
#include "support/GameFixture.h"
#include "ui/UIViewHooks.h"

class Button;
class DataManagerBeamora;
class PlayerData;
class SoundManager;

namespace panel_test {

/// The game scene's managers without the board: an engine over an in-memory store and a
/// device clock that stands still, the interface root with UIManager, BeamoraTool with the
/// game's art, SoundManager, and the game's tables (from assets/data, which a test may replace
/// before Launch). Log lines of warning level and above are collected.
class GamePanelTest : public game_test::GameFixture {
 public:
  static constexpr int64_t kStartMs = 1'700'000'000'000;
  static constexpr double kFrame = 0.05;

 protected:
  GamePanelTest();
  ~GamePanelTest() override;

  /// Builds the data manager over `tables`, as at a launch; the interface's hooks are linked.
  DataManagerBeamora& Launch();
  /// A second launch over the same store and clock, as after a restart; the old manager goes.
  DataManagerBeamora& Relaunch();
  PlayerData& Player();

  void Run(double seconds);
  /// Clicks the button as the player's finger does; false when it did not take the click.
  bool Click(Button* button);
  /// Clip names and fly tips since the previous call, oldest first.
  std::vector<std::string> Sounds();
  std::vector<std::string> Tips();

  ManualDeviceClock* clock = nullptr;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<UIRoot> ui;
  SoundManager* sound = nullptr;
  DataManagerBeamora* data = nullptr;
  UIViewHooks viewHooks;
};

}  // namespace panel_test
