#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/board/BoardHooks.h"
#include "game/core/tables/TableLoader.h"
#include "support/GameFixture.h"
#include "ui/UIViewHooks.h"

class BMUIManager;
class Button;
class DataManagerBeamora;
class GameObject;
class GamePlay;
class PlayerData;
class Text;

namespace game_ui_test {

/// The whole game scene with the shipped tables, every panel built, on a headless portrait
/// screen with a fixed seed and an in-memory store. Tables and stored values may be changed
/// before StartGame.
class GameUITest : public game_test::GameFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  GameUITest();
  /// The same scene over `prefs` instead of a store in memory.
  explicit GameUITest(std::unique_ptr<PrefsStore> prefs);
  ~GameUITest() override;
  /// No error may be logged that the test did not take.
  void TearDown() override;

  /// Builds the scene and its panels and runs the start-up frame.
  void StartGame();
  /// Removes the light sources and their beams, so no income changes the gold.
  void QuietBoard();
  /// Frames of kFrame until `seconds` have passed.
  void Play(double seconds);
  /// Clicks the active button whose object path ends with `name`, the way the driver does;
  /// false when there is none or it did not take the click.
  bool Click(const std::string& name);
  /// Click, then one frame, so the sound channels free up for the next click.
  bool Press(const std::string& name);
  /// The active button whose object path ends with `name`, or none.
  Button* FindButton(const std::string& name);

  /// Sets the gold without saving it, and shows it as the game does after a change.
  void SetGold(double gold);
  double Gold() const;
  std::vector<std::string> TakeSounds();
  std::vector<std::string> TakeTips();

  UIViewHooks viewHooks;
  BoardHooks boardHooks;
  Engine engine;
  DataManagerBeamora* data = nullptr;
  PlayerData* player = nullptr;
  GamePlay* gamePlay = nullptr;
  BMUIManager* panels = nullptr;
};

}  // namespace game_ui_test
