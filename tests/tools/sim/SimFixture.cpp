/*
 * Builds the small game the simulation tests play: the tables, an engine with fixed seed and
 * clock, and the scene on top. Start() creates the scene, runs one frame and only then picks up
 * the singletons and makes the GameOperations; Play() then moves time on frame by frame.
 */
#include "SimFixture.h"

#include "engine/time/DeviceClock.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "scenes/GameScene.h"
#include "uikit/UIManager.h"
#include "ui/main/BMUIManager.h"

namespace sim_test {

namespace {

// Starts from the shared test row and overrides what the tests calculate with, such as prices and
// highest levels.
LevelDBData Level(int id) {
  LevelDBData row = game_test::LevelRow(id);
  row.proparray = {kAdd, kMulti};
  row.newpropcost = 5;
  row.newpropcosstmulti = 1.2f;
  row.movespeedmaxlevel = 3;
  row.createspeed = 1;  // a launch every 2 s
  row.createspeedmaxlevel = 3;
  row.newlightsourcecost = "40";
  row.newlightsourcemaxlevel = 2;
  // Level 1 is where play begins, so it costs nothing.
  row.unlockcost = id == 1 ? "0" : "200";
  return row;
}

// Seed and starting time are constants, so runs do not depend on the machine's clock.
EngineConfig Config() {
  EngineConfig config;
  config.seed = 3;
  config.deviceClock = std::make_unique<FrameDeviceClock>(1'767'225'600'000);
  return config;
}

}  // namespace

GameTables SmallTables(int levels) {
  GameTables tables;
  for (int id = 1; id <= levels; ++id) tables.levelDB.dataList.push_back(Level(id));
  tables.propDB.dataList = {game_test::PropRow(kAdd, PropType::Add, 2, 1),
                            game_test::PropRow(kMulti, PropType::Multi, 0, 0, 2, 0.5f),
                            game_test::PropRow(kScatte, PropType::Scatte, 0, 0, 0, 0, 0.5f, 0.1f)};
  tables.missionDB.dataList = {{1, MissionType::NewPropCount, 1, "3", "50"}};
  tables.botsDB.dataList = {{1, BotsType::FinalInCome, "金币收益x{0}", 2, 30, 60, 1}};
  return tables;
}

SimGameTest::SimGameTest() : GameFixture(SmallTables()), engine(Config()) {}

// Members go in reverse order: operations before the engine whose scene it works on, and the
// engine before the hooks.
SimGameTest::~SimGameTest() = default;

void SimGameTest::Start() {
  BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
  Play(1.0 / 30);
  data = &DataManagerBeamora::Instance();
  player = data->playerData.get();
  // A failure here returns from Start() only and leaves operations null.
  ASSERT_NE(player, nullptr);
  field = &GamePlay::Instance();
  operations = std::make_unique<GameOperations>(*data, *field, BMUIManager::Instance());
  // Drops what the start-up frame produced, so tests see only their own sounds and tips.
  TakeSounds();
  TakeTips();
}

void SimGameTest::Play(double seconds) {
  // Rounds to the nearest frame: 0.3 s gives 9 even if the product falls just below it.
  const int frames = static_cast<int>(seconds * 30 + 0.5);
  for (int i = 0; i < frames; ++i) {
    engine.Frame(1.0 / 30);
  }
}

PropSlot& SimGameTest::Slot(PropSlotType row, int index) const {
  const auto& list = row == PropSlotType::Top ? field->topPropSlotList : field->bottomPropSlotList;
  return *list.at(static_cast<size_t>(index));
}

std::vector<std::string> SimGameTest::TakeSounds() { return SoundManager::Instance().TakeRecentSounds(); }

std::vector<std::string> SimGameTest::TakeTips() { return UIManager::Instance().TakeShownTips(); }

}  // namespace sim_test
