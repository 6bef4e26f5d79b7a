// The whole game headless, frame by frame at 30 frames per second: managers, the board, light
// sources, beams, physics, tweens and pay-outs, as the app runs them without a window.
// Late game: five light sources launching every 0.5 s at 15 units/s into a full board of
// high-level props (five of them split props). Stress: five light sources launching every
// 0.1 s at 1 unit/s into a row of split props, which keeps about 2,500 beams in flight at
// once. Tables are built here so the figures do not move when designers retune.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/sound/SoundManager.h"
#include "game/board/BoardHooks.h"
#include "game/board/BoardScene.h"
#include "game/board/GamePlay.h"
#include "game/core/BeamoraGameManger.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct BoardSetup {
  float movespeed;    ///< beam-speed value; beams fly at half of it
  float createspeed;  ///< seconds taken off the 3 s launch interval
  std::string topSlots;
  std::string bottomSlots;
};

PropDB Props() {
  PropDB db;
  db.dataList = {{1, PropType::Add, 2, 1, 0, 0, 0, 0},          {2, PropType::Multi, 0, 0, 1.5f, 0.1f, 0, 0},
                 {3, PropType::AddMulti, 3, 1, 1.2f, 0.1f, 0, 0}, {4, PropType::ReduceMulti, -5, 1, 2, 0.1f, 0, 0},
                 {5, PropType::Scatte, 0, 0, 0, 0, 0.5f, 0.05f}};
  return db;
}

LevelDB Levels(const BoardSetup& setup) {
  LevelDBData row;
  row.id = 1;
  row.proparray = {1, 2, 3, 4, 5};
  row.baseincome = 1000;
  row.movespeed = setup.movespeed;
  row.createspeed = setup.createspeed;
  row.newlightsourcecost = "1K";
  row.newlightsourcecostaddmulti = 2;
  row.newlightsourcemaxlevel = 5;
  row.unlockcost = "1M";
  LevelDB db;
  db.dataList = {row};
  return db;
}

// Slot string of a row of props, `ids` repeated over `count` slots from slot 0, at `level`.
std::string Row(const std::vector<int>& ids, int count, int level) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += std::to_string(i) + "," + std::to_string(ids[static_cast<size_t>(i) % ids.size()]) + "," +
            std::to_string(level) + "|";
  }
  return text;
}

template <class T>
T& Manager(Scene& scene, const char* name) {
  GameObject& object = scene.CreateObject(name);
  object.SetActive(false);
  T& manager = object.AddComponent<T>();
  Singleton<T>::SetInstance(&manager);
  return manager;
}

/// A game scene with the board, started and warmed up until the beams in flight settle.
class BoardGame {
 public:
  explicit BoardGame(const BoardSetup& setup) : engine(Config()) {
    Log::SetSink([](Log::Level, std::string_view) {});
    PrefsStore& prefs = engine.Prefs();
    prefs.SetInt("newLight", 5);
    prefs.SetString("topSlotInfo", setup.topSlots);
    prefs.SetString("bottomSlotInfo", setup.bottomSlots);
    Scene& scene = engine.LoadScene("Game");
    engine.SetActiveScene(scene);
    auto& data = Manager<DataManagerBeamora>(scene, "DataManagerBeamora");
    data.levelDB = Levels(setup);
    data.propDB = Props();
    data.SetPlayFieldHooks(&hooks);
    auto& tool = Manager<BeamoraTool>(scene, "BeamoraTool");
    tool.FillDefaults();
    auto& sound = Manager<SoundManager>(scene, "SoundManager");
    gamePlay = &BuildBoardScene(scene).gamePlay;
    auto& gameManager = Manager<BeamoraGameManger>(scene, "BeamoraGameManger");
    for (Component* c : std::initializer_list<Component*>{&data, &tool, &sound, &gameManager}) {
      c->gameObject().SetActive(true);
    }
    for (int i = 0; i < 20 * 30; ++i) Frame();
  }
  ~BoardGame() { Log::SetSink({}); }

  void Frame() { engine.Frame(kFrame); }
  size_t Beams() const { return gamePlay->lightList.size(); }
  size_t PropCount() const { return gamePlay->topPropList.size() + gamePlay->bottomPropList.size(); }
  size_t Sources() const { return gamePlay->sourceList.size(); }

 private:
  static EngineConfig Config() {
    EngineConfig config;
    config.seed = 11;
    return config;
  }

  BoardHooks hooks;
  Engine engine;
  GamePlay* gamePlay = nullptr;
};

void RunFrames(benchmark::State& state, const BoardSetup& setup) {
  BoardGame game(setup);
  size_t beams = 0, frames = 0;
  for (auto _ : state) {
    game.Frame();
    beams += game.Beams();
    ++frames;
  }
  state.counters["props"] = static_cast<double>(game.PropCount());
  state.counters["sources"] = static_cast<double>(game.Sources());
  state.counters["beamsInFlight"] = frames ? static_cast<double>(beams) / static_cast<double>(frames) : 0;
}

void BM_LateGameFrame(benchmark::State& state) {
  RunFrames(state, {30, 2.5f, Row({3, 2, 1, 4, 5, 1, 3, 2, 4, 1}, 25, 12), Row({1, 2, 3, 4}, 18, 8)});
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_StressFrame(benchmark::State& state) {
  // Split props on the bottom crossing row (slots 20 … 24), the rest mirrors and adders.
  std::string top = Row({1, 2, 3, 4, 1}, 20, 20);
  for (int i = 20; i < 25; ++i) top += std::to_string(i) + ",5,1|";
  RunFrames(state, {2, 2.9f, top, Row({1}, 18, 1)});
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
