#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gesture/DragDropGesture.h"
#include "engine/input/PointerEventData.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "game/board/GamePlay.h"
#include "game/board/Prop.h"
#include "game/board/PropSlot.h"
#include "game/core/BeamoraGameManger.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"
#include "ui/main/GameUIFixture.h"

namespace game_ui_test {
namespace {

constexpr double kAnimation = 0.4;  // a little more than the panels' 0.3 s

// Built before the game, so that its store can live in the folder.
struct DataFolder {
  prefs_test::TempFolder folder;
};

struct Step {
  const char* name;
  std::function<void(PrefsStore&)> seed;  ///< values stored before the game starts
  std::function<void(class StepDurabilityTest&)> play;
  friend void PrintTo(const Step& step, std::ostream* os) { *os << step.name; }
};

// Each player step is followed by one frame, and then the file on disk, read by a second
// store, must hold every value of the game's progress. The tick is slowed down first, so that only the
// step itself can have written.
class StepDurabilityTest : private DataFolder, public GameUITest, public ::testing::WithParamInterface<Step> {
 public:
  StepDurabilityTest() : GameUITest(PrefsStore::OpenInFolder(folder.path)) {}

  // What the steps below play with.
  using GameUITest::data;
  using GameUITest::engine;
  using GameUITest::Play;
  using GameUITest::Press;
  using GameUITest::SetGold;

  void Drag(PropSlotType fromRow, int from, PropSlotType toRow, int to) {
    Prop* prop = Slot(fromRow, from).curProp;
    ASSERT_NE(prop, nullptr);
    PointerEventData pointer;
    pointer.pressWorldPosition = prop->transform().position();
    pointer.worldPosition = pointer.pressWorldPosition;
    prop->drag->OnBeginDrag(pointer);
    const Vector3 start = pointer.pressWorldPosition;
    const Vector3 end = Slot(toRow, to).transform().position();
    for (int step = 1; step <= 10; ++step) {
      pointer.worldPosition = start + (end - start) * (step / 10.0f);
      prop->drag->OnDrag(pointer);
      engine.Frame(kFrame);
    }
    prop->drag->OnEndDrag(pointer);
    engine.Frame(kFrame);
  }

  PropSlot& Slot(PropSlotType row, int index) const {
    const auto& slots = row == PropSlotType::Top ? gamePlay->topPropSlotList : gamePlay->bottomPropSlotList;
    return *slots.at(static_cast<size_t>(index));
  }

  // Every key the game's progress lives in, but the count of launched beams: a new light or
  // level launches them in the frames after the step, and the tick saves them as earnings.
  std::vector<std::string> ProgressKeys() const {
    std::vector<std::string> keys;
    for (std::string_view key : {UConst::Key_GoldCount, UConst::Key_LevelId, UConst::Key_IsFinal,
                                 UConst::Key_TopSlotInfo, UConst::Key_BottomSlotInfo, UConst::Key_Level_InCome,
                                 UConst::Key_Level_MoveSpeed, UConst::Key_Level_CreateSpeed,
                                 UConst::Key_Level_NewProp, UConst::Key_Level_NewLight}) {
      keys.emplace_back(key);
    }
    for (const MissionData& mission : data->missionDataList) {
      if (mission.missionType == MissionType::LaunchLightCount) continue;
      for (std::string_view format :
           {UConst::Key_MissionLevel, UConst::Key_MissionRewardLevel, UConst::Key_MissionCurValue}) {
        keys.push_back(fmt::format(fmt::runtime(format), ToName(mission.missionType)));
      }
    }
    for (const BotsData& bot : data->botsDataList) {
      for (std::string_view format : {UConst::Key_BotsState, UConst::Key_BotsInUseCD, UConst::Key_BotsCD}) {
        keys.push_back(fmt::format(fmt::runtime(format), bot.dbData.id));
      }
    }
    for (int position = 1; position <= 9; ++position) {
      keys.push_back(fmt::format(fmt::runtime(UConst::Key_LevelPanelId), position));
    }
    return keys;
  }

  // The file is read first; then the game stores all it holds, which changes nothing when the
  // step stored everything already.
  void ExpectFileHoldsTheGame() {
    engine.Prefs().Flush();  // the writer thread has the frame's commit
    std::unique_ptr<PrefsStore> disk = PrefsStore::OpenInFolder(folder.path);
    data->SaveProgress();
    const PrefsStore& live = engine.Prefs();
    for (const std::string& key : ProgressKeys()) {
      EXPECT_EQ(disk->HasKey(key), live.HasKey(key)) << key;
      EXPECT_EQ(disk->GetString(key, "-"), live.GetString(key, "-")) << key;
      EXPECT_EQ(disk->GetInt(key, -1), live.GetInt(key, -1)) << key;
    }
  }
};

TEST_P(StepDurabilityTest, TheFileHoldsAllTheStepChangedAtTheEndOfItsFrame) {
  const Step& step = GetParam();
  if (step.seed) step.seed(engine.Prefs());
  StartGame();
  QuietBoard();
  BeamoraGameManger::Instance().timeTickTime = 1000;
  Play(1.1);  // the tick already planned runs; the next one is far away
  ASSERT_NO_FATAL_FAILURE(step.play(*this));
  ExpectFileHoldsTheGame();
}

void SetBoard(PrefsStore& store) {
  store.SetString(std::string(UConst::Key_TopSlotInfo), "3,101,2|");
  store.SetString(std::string(UConst::Key_BottomSlotInfo), "0,101,1|1,101,1|2,102,1|");
}

const Step steps[] = {
    {"Purchases", nullptr,
     [](StepDurabilityTest& t) {
       t.SetGold(1e6);
       for (int i = 0; i < 3; ++i) ASSERT_TRUE(t.Press("newPropBtn"));
     }},
    {"MoveAcrossRows", SetBoard, [](StepDurabilityTest& t) { t.Drag(PropSlotType::Bottom, 2, PropSlotType::Top, 7); }},
    {"Merge", SetBoard, [](StepDurabilityTest& t) { t.Drag(PropSlotType::Bottom, 0, PropSlotType::Bottom, 1); }},
    {"SwapAcrossRows", SetBoard,
     [](StepDurabilityTest& t) { t.Drag(PropSlotType::Bottom, 2, PropSlotType::Top, 3); }},
    {"Upgrade", nullptr,
     [](StepDurabilityTest& t) {
       t.SetGold(1e6);
       ASSERT_TRUE(t.Press("upgradeBtn"));
       ASSERT_TRUE(t.Press("item_baseIncome/upgradeBtn"));
       ASSERT_TRUE(t.Press("item_newLight/upgradeBtn"));
     }},
    {"LevelUnlock", SetBoard,
     [](StepDurabilityTest& t) {
       t.SetGold(1e9);
       ASSERT_TRUE(t.Press("levelBtn"));
       ASSERT_TRUE(t.Press("item2/lockObj/levelBtn"));
       t.Play(kAnimation);
       ASSERT_TRUE(t.Press("nextBtn"));
     }},
    {"FinalPurchase", [](PrefsStore& store) { store.SetInt(std::string(UConst::Key_LevelId), 10); },
     [](StepDurabilityTest& t) {
       t.SetGold(1e9);
       ASSERT_TRUE(t.Press("levelBtn"));
       ASSERT_TRUE(t.Press("finalBtn"));
     }},
    {"MissionClaim", nullptr,
     [](StepDurabilityTest& t) {
       MissionData& mission = t.data->missionDataList.at(0);
       t.data->AddMissionValue(mission.missionType, BigNumber(1e30));
       ASSERT_TRUE(mission.GetReward());
       t.Play(1.0 / 30);
     }},
    {"BotStart", nullptr,
     [](StepDurabilityTest& t) {
       ASSERT_TRUE(t.data->botsDataList.at(0).UseBots());
       t.Play(1.0 / 30);
     }},
};

INSTANTIATE_TEST_SUITE_P(Steps, StepDurabilityTest, ::testing::ValuesIn(steps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_ui_test
