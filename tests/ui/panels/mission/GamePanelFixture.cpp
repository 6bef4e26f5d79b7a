/*
 * Sets up the scene that panel tests run in and moves it by hand in fixed frames. The constructor
 * makes the engine, the tool, the sound manager and the interface root; the data manager comes
 * only with Launch, so Player, which dereferences `data`, needs a Launch first. Sounds and Tips
 * hand over what has gathered since the last call, so tests also call them to discard earlier
 * entries.
 */
#include "GamePanelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "uikit/UIManager.h"

namespace panel_test {

GamePanelTest::GamePanelTest() : GameFixture(game_test::ShippedTables()) {
  // The engine takes over the clock, so the plain pointer is kept before the move and is valid
  // only while the engine lives.
  auto manual = std::make_unique<ManualDeviceClock>(kStartMs);
  clock = manual.get();
  EngineConfig config;
  config.deviceClock = std::move(manual);
  config.seed = 1;
  engine = std::make_unique<Engine>(std::move(config));
  Scene& scene = engine->LoadScene("Game");
  engine->SetActiveScene(scene);

  BeamoraTool& tool = scene.CreateObject("BeamoraTool").AddComponent<BeamoraTool>();
  BeamoraTool::SetInstance(&tool);
  tool.FillDefaults();
  sound = &scene.CreateObject("SoundManager").AddComponent<SoundManager>();
  SoundManager::SetInstance(sound);
  ui = std::make_unique<UIRoot>(BuildUIRoot(scene));
  engine->Frame(kFrame);
}

// Members declared after the engine, `ui` and `viewHooks` among them, would otherwise be destroyed
// before it.
GamePanelTest::~GamePanelTest() { engine.reset(); }

DataManagerBeamora& GamePanelTest::Launch() {
  GameObject& holder = engine->ActiveScene().CreateObject("DataManagerBeamora");
  data = &holder.AddComponent<DataManagerBeamora>();
  GiveTables(*data);
  data->SetViewHooks(&viewHooks);
  DataManagerBeamora::SetInstance(data);
  data->InitData();
  return *data;
}

DataManagerBeamora& GamePanelTest::Relaunch() {
  if (data) engine->Destroy(data->gameObject());
  engine->Frame(kFrame);
  return Launch();
}

PlayerData& GamePanelTest::Player() { return *data->playerData; }

void GamePanelTest::Run(double seconds) {
  // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 8 for 0.4 s still gives
  // 8 frames.
  for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine->Frame(kFrame);
}

bool GamePanelTest::Click(Button* button) {
  if (!button) return false;
  return engine->Subsystem<EventSystem>().Click(button->gameObject());
}

std::vector<std::string> GamePanelTest::Sounds() { return sound->TakeRecentSounds(); }

std::vector<std::string> GamePanelTest::Tips() { return ui->manager.TakeShownTips(); }

}  // namespace panel_test
