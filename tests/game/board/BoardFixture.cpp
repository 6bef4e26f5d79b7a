/*
 * Builds a playable board scene for the tests and gives them short handles on it. The constructor
 * fills the tables, StartGame turns them into a running scene and sets the pointers that the other
 * helpers dereference, so it has to run before them. Time passes only through engine.Frame:
 * StartGame, QuietBoard and Play run frames, while placing a prop or firing a beam runs none, so
 * whatever needs physics or animation shows up only after a later Play.
 */
#include "BoardFixture.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "framework/Util.h"
#include "framework/sound/SoundManager.h"
#include "game/board/BoardScene.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GamePlay.h"
#include "game/board/GamePlayLight.h"
#include "game/board/LightBoard.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/BeamoraGameManger.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

namespace board_test {

namespace {

using game_test::LevelRow;
using game_test::PropRow;

EngineConfig SeededConfig() {
  EngineConfig config;
  config.seed = 7;
  return config;
}

// The object is switched off before the component is added, so the manager stays inactive until
// StartGame activates it, while the instance is registered at once and can be reached by code that
// runs in between.
template <class T>
T& Manager(Scene& scene, const char* name) {
  GameObject& object = scene.CreateObject(name);
  object.SetActive(false);
  T& manager = object.AddComponent<T>();
  Singleton<T>::SetInstance(&manager);
  return manager;
}

}  // namespace

BoardTest::BoardTest() : engine(SeededConfig()) {
  // The numbers form pairs of a value at level 1 and its gain per level: kAdd adds 2 and gains 1,
  // kMulti multiplies by 2 and gains 1.
  tables.propDB.dataList = {PropRow(kAdd, PropType::Add, 2, 1, 0, 0, 0, 0),
                    PropRow(kMulti, PropType::Multi, 0, 0, 2, 1, 0, 0),
                    PropRow(kAddMulti, PropType::AddMulti, 3, 1, 2, 0.5f, 0, 0),
                    PropRow(kReduceMulti, PropType::ReduceMulti, -5, 1, 2, 0, 0, 0),
                    PropRow(kScatte, PropType::Scatte, 0, 0, 0, 0, 0.5f, 0.1f),
                    PropRow(kScatteThird, PropType::Scatte, 0, 0, 0, 0, 0.333f, 0)};
  tables.levelDB.dataList = {LevelRow(1), LevelRow(2)};
  // Counting through the enum gives each mission type a row; this relies on the enumerators
  // running from 0 without gaps.
  for (int t = 0; t < EnumCount<MissionType>(); ++t) {
    tables.missionDB.dataList.push_back(game_test::StageRow(MissionType(t), 1, "1000000", "1"));
  }
}

BoardTest::~BoardTest() = default;

void BoardTest::StartGame() {
  Scene& scene = engine.LoadScene("Game");
  engine.SetActiveScene(scene);
  data = &Manager<DataManagerBeamora>(scene, "DataManagerBeamora");
  GiveTables(*data);
  data->SetPlayFieldHooks(&hooks);
  BeamoraTool& tool = Manager<BeamoraTool>(scene, "BeamoraTool");
  tool.FillDefaults();
  SoundManager& sound = Manager<SoundManager>(scene, "SoundManager");
  BoardSceneObjects objects = BuildBoardScene(scene);
  gamePlay = &objects.gamePlay;
  board = &objects.lightBoard;
  auto& gameManager = Manager<BeamoraGameManger>(scene, "BeamoraGameManger");
  // The pointers have different types, so the list names Component* for them to convert to. Its
  // order is the order of activation, with the data manager first.
  for (Component* manager : std::initializer_list<Component*>{data, &tool, &sound, &gameManager}) {
    manager->gameObject().SetActive(true);
  }
  engine.Frame(1.0 / 30);
  // Read after the first frame and then checked. A failed ASSERT leaves only StartGame, not the
  // test that called it.
  player = data->playerData.get();
  ASSERT_NE(player, nullptr);
  // Drops the start-up sounds, so a test's first TakeSounds returns just what the test caused.
  TakeSounds();
}

void BoardTest::QuietBoard() {
  gamePlay->ClearLightSource();
  gamePlay->ClearLight();
  engine.Frame(1.0 / 30);
}

void BoardTest::Play(double seconds) {
  // Rounds to the nearest frame, so a product such as 0.3 * 30 that comes out just below 9 still
  // gives 9 frames.
  const int frames = static_cast<int>(seconds * 30 + 0.5);
  for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 30);
}

Prop& BoardTest::Place(PropSlotType row, int index, int propId, int level) {
  auto& saved = row == PropSlotType::Top ? player->topSlotInfoDic : player->bottomSlotInfoDic;
  saved[index] = SlotInfo(propId, level);
  PropSlot& slot = Slot(row, index);
  slot.InitSlotProp();
  // The entry is needed only while InitSlotProp reads it; removing it keeps the saved maps free of
  // props placed by tests.
  saved.erase(index);
  EXPECT_NE(slot.curProp, nullptr);
  return *slot.curProp;
}

PropSlot& BoardTest::Slot(PropSlotType row, int index) const {
  const auto& list = row == PropSlotType::Top ? gamePlay->topPropSlotList : gamePlay->bottomPropSlotList;
  // A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
  return *list.at(static_cast<size_t>(index));
}

GamePlayLight& BoardTest::Fire(Vector3 from, Vector2 velocity, double value, bool launched) {
  const Template beamTemplate = BoardTemplates::Beam();
  GamePlayLight& beam = *Util::CreateItem<GamePlayLight>(beamTemplate, nullptr);
  beam.selfPrefab = beamTemplate;
  beam.transform().SetPosition(from);
  beam.Init(BigNumber(value));
  // The speed is written after Init to both the beam and its rigidbody, so the two agree whatever
  // Init chose.
  beam.curSpeed = velocity;
  beam.rb->SetVelocity(velocity);
  if (!launched) beam.gameObject().layer = PhysicsLayers::LayerFromName("Light2");
  return beam;
}

// Returns a copy, so the list may change while a test walks through it; the beams themselves stay
// owned by the scene.
std::vector<GamePlayLight*> BoardTest::Beams() const { return gamePlay->lightList; }

double BoardTest::Gold() const { return player->goldCount.AsDouble(); }

double BoardTest::MissionValue(MissionType type) const {
  for (const MissionData& mission : data->missionDataList) {
    if (mission.missionType == type) return mission.curValue.AsDouble();
  }
  // Differs from a mission still at 0, so a test that expects 0 fails when the type is absent.
  return -1;
}

std::vector<std::string> BoardTest::TakeSounds() { return SoundManager::Instance().TakeRecentSounds(); }

float BoardTest::Cell() const { return board->cellWidth; }

float BoardTest::Top() const { return board->boardTL->position().y; }

Vector3 BoardTest::TopSlotPos(int index) const { return board->topSlotPosList.at(static_cast<size_t>(index)); }

}  // namespace board_test
