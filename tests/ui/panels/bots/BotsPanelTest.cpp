#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../mission/GamePanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "uikit/UISkin.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMBotsPanelBuilder.h"
#include "ui/panels/BotsMainPanelItem.h"
#include "ui/panels/BotsPanelItem.h"

namespace {

using panel_test::GamePanelTest;

BotsDBData Bot(int id, BotsType type, std::string name, float value, int effectdur, int cdtime) {
  BotsDBData row = game_test::BotRow(id, type, value, effectdur, cdtime);
  row.botsname = std::move(name);
  return row;
}

class BotsPanelTest : public GamePanelTest {
 protected:
  BotsPanelTest() {
    tables.botsDB.dataList = {Bot(1, BotsType::MoveSpeed, "光速提升{0}", 6, 30, 60),
                              Bot(2, BotsType::CreateSpeed, "发射间隔缩短{0}%", 0.2f, 180, 600),
                              Bot(3, BotsType::Prop_Add, "增光棱镜加成+{0}", 1, 120, 600)};
  }

  // Launches the game data, then builds the panel as the scene does and lets it start.
  BMBotsPanel& Start() {
    Launch();
    GameObject& strip = UISkin::Child(ui->panelLayer, "BotsStrip", {1000, 150});
    panel = &BuildBotsPanel(ui->panelLayer, strip);
    directory = &engine->ActiveScene().CreateObject("BMUIManager").AddComponent<BMUIManager>();
    directory->botsPanel = panel;
    BMUIManager::SetInstance(directory);
    Run(0.1);
    return *panel;
  }
  // One tick of the game loop, a second of wall-clock time after the previous one: the game
  // counts the bots down and the panel shows it.
  void Tick() {
    clock->Advance(1000);
    data->TickBots();
  }
  BotsPanelItem& Row(size_t i) { return *panel->itemList.at(i); }
  BotsData& BotAt(size_t i) { return data->botsDataList.at(i); }
  bool IndicatorShown(size_t i) { return Row(i).mainBotsItem->icon->gameObject().activeSelf(); }
  std::string IndicatorText(size_t i) { return Row(i).mainBotsItem->cdText->text; }
  // Opens the panel and lets its rows start, so their buttons are wired.
  void Open() {
    panel->Show();
    Run(0.4);
  }

  BMBotsPanel* panel = nullptr;
  BMUIManager* directory = nullptr;
};

TEST_F(BotsPanelTest, AtTheStartEveryBotHasItsRowAndHiddenIndicatorBeforeThePanelOpens) {
  Start();
  EXPECT_FALSE(panel->IsShow());
  ASSERT_EQ(panel->itemList.size(), 3u);
  ASSERT_EQ(panel->mainItemList.size(), 3u);
  const std::vector<std::string> names{"光速提升6", "发射间隔缩短20%", "增光棱镜加成+1"};
  const std::vector<std::string> durations{"时长:30s  CD:60s", "时长:180s  CD:600s", "时长:120s  CD:600s"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Row(i).Bot(), &BotAt(i));
    EXPECT_EQ(Row(i).gameObject().name(), "item_" + std::to_string(i + 1));
    EXPECT_EQ(Row(i).nameText->text, names[i]);
    EXPECT_EQ(Row(i).durText->text, durations[i]);
    EXPECT_EQ(Row(i).useBtnText->text, "使用");
    EXPECT_EQ(Row(i).cdText->text, "");
    EXPECT_EQ(Row(i).mainBotsItem, panel->mainItemList[i]);
    EXPECT_FALSE(IndicatorShown(i));
  }
  const BeamoraTool& tool = BeamoraTool::Instance();
  EXPECT_EQ(Row(0).icon->sprite, tool.botsIcon_MoveSpeed);
  EXPECT_EQ(Row(0).icon->color, tool.botsIconColor_MoveSpeed);
  EXPECT_EQ(Row(0).mainBotsItem->icon->sprite, tool.botsIcon_MoveSpeed);
  // The prop bots have no icon of their own and show their prop's picture, in white.
  EXPECT_EQ(Row(2).icon->sprite, tool.propImage_Add);
  EXPECT_EQ(Row(2).icon->color, Color{});

  // Opening binds the same rows again and makes none.
  Open();
  EXPECT_EQ(panel->itemList.size(), 3u);
  EXPECT_EQ(panel->mainItemList.size(), 3u);
}

// The picture the use button shows, checked to be an enabled look: not greyed, not the
// disabled face.
std::string Face(const BotsPanelItem& row) {
  const auto* face = dynamic_cast<const Image*>(row.useBtn->targetGraphic);
  if (!face || face->grey || !row.useBtn->interactable || face->activeSprite().path == "Sprites/UI/ButtonDisabled")
    return "disabled";
  return face->activeSprite().path;
}

TEST_F(BotsPanelTest, ABotRunsCoolsDownAndIsReadyAgainAsTheTicksCountItsTimeDown) {
  Start();
  Open();
  Sounds();
  std::set<std::string> faces{Face(Row(0))};
  ASSERT_TRUE(Click(Row(0).useBtn));
  faces.insert(Face(Row(0)));
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Upgrade"});
  EXPECT_EQ(BotAt(0).botsState, BotsState::InUse);
  EXPECT_EQ(Row(0).useBtnText->text, "使用中");
  EXPECT_EQ(Row(0).cdText->text, "00:30");
  EXPECT_TRUE(IndicatorShown(0));
  EXPECT_EQ(IndicatorText(0), "00:30");

  // Each tick shows the count before lowering it: 30 again, then 29 … 1.
  std::vector<std::string> shown;
  for (int i = 0; i < 30; ++i) {
    Tick();
    shown.push_back(Row(0).cdText->text);
  }
  EXPECT_EQ(shown.front(), "00:30");
  EXPECT_EQ(shown[1], "00:29");
  EXPECT_EQ(shown.back(), "00:01");
  EXPECT_EQ(IndicatorText(0), "00:01");
  EXPECT_EQ(BotAt(0).botsState, BotsState::InUse);

  // The tick after the one that showed 1 ends the effect; the cool-down counts from its stored
  // end, 90 s after the start, now 31 s past it.
  Tick();
  EXPECT_EQ(BotAt(0).botsState, BotsState::CD);
  EXPECT_EQ(Row(0).useBtnText->text, "冷却中");
  EXPECT_EQ(Row(0).cdText->text, "00:59");
  faces.insert(Face(Row(0)));
  // Ready, running and cooling each have a face of their own, none of them disabled.
  EXPECT_EQ(faces.size(), 3u);
  EXPECT_EQ(faces.count("disabled"), 0u);
  EXPECT_FALSE(IndicatorShown(0));
  EXPECT_EQ(engine->Prefs().GetInt("botsState1", -1), 2);
  EXPECT_EQ(engine->Prefs().GetString("botsiucd1", ""), "0");

  int ticks = 0;
  while (BotAt(0).botsState == BotsState::CD && ticks < 100) {
    Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 60);  // 59 … 1 shown, then the end
  EXPECT_EQ(BotAt(0).botsState, BotsState::Empty);
  EXPECT_EQ(Row(0).useBtnText->text, "使用");
  EXPECT_EQ(Row(0).cdText->text, "");
  EXPECT_FALSE(IndicatorShown(0));
  EXPECT_EQ(engine->Prefs().GetInt("botsState1", -1), 0);
  EXPECT_EQ(engine->Prefs().GetString("botsiucd1", ""), "0");
  EXPECT_EQ(engine->Prefs().GetString("botscd1", ""), "0");
  // The other bots never moved.
  EXPECT_EQ(BotAt(1).botsState, BotsState::Empty);
  EXPECT_EQ(Row(1).useBtnText->text, "使用");
}

TEST_F(BotsPanelTest, ARunningOrCoolingBotRefusesToStartAgain) {
  Start();
  Open();
  ASSERT_TRUE(Click(Row(0).useBtn));
  const int64_t effectEnd = BotAt(0).inUseCDEndTime;
  Sounds();
  ASSERT_TRUE(Click(Row(0).useBtn));
  Run(0.1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
  EXPECT_EQ(Tips(), std::vector<std::string>{"使用中"});
  EXPECT_EQ(BotAt(0).botsState, BotsState::InUse);
  EXPECT_EQ(BotAt(0).inUseCDEndTime, effectEnd);

  BotAt(0).UseFinish();
  Row(0).UpdateBtnState();
  const int64_t coolEnd = BotAt(0).cdEndTime;
  ASSERT_TRUE(Click(Row(0).useBtn));
  Run(0.4);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Error"});
  EXPECT_EQ(Tips(), std::vector<std::string>{"冷却中"});
  EXPECT_EQ(BotAt(0).botsState, BotsState::CD);
  EXPECT_EQ(BotAt(0).cdEndTime, coolEnd);
}

TEST_F(BotsPanelTest, OpeningThePanelResynchronisesTheCountWithTheWallClock) {
  Start();
  Open();
  ASSERT_TRUE(Click(Row(0).useBtn));
  panel->Hide();
  Run(0.4);

  // Ten seconds pass without a tick (the app was in the background).
  clock->Advance(10'000);
  Open();
  EXPECT_EQ(Row(0).cdText->text, "00:20");
  EXPECT_EQ(IndicatorText(0), "00:20");

  // Past the end of the effect the count is below zero and reads zero; the next tick ends it.
  clock->Advance(25'000);
  panel->Show();
  EXPECT_EQ(BotAt(0).useCDTime, -5);
  EXPECT_EQ(Row(0).cdText->text, "00:00");
  EXPECT_EQ(BotAt(0).botsState, BotsState::InUse);
  Tick();
  EXPECT_EQ(BotAt(0).botsState, BotsState::CD);
  EXPECT_EQ(Row(0).cdText->text, "00:54");  // 90 s after the start, now 36 s past it
}

TEST_F(BotsPanelTest, TheRunningBotsIndicatorsSitSideBySideFromTheLeftOfTheStrip) {
  Start();
  Open();
  ASSERT_TRUE(Click(Row(2).useBtn));
  ASSERT_TRUE(Click(Row(0).useBtn));
  Run(0.1);
  const auto x = [this](size_t i) { return Row(i).mainBotsItem->transform().localPosition().x; };
  const float first = x(0);
  EXPECT_GT(x(2), first);  // in list order, whatever order they started in
  BotAt(0).UseFinish();
  Row(0).UpdateBtnState();
  Run(0.1);
  EXPECT_FALSE(IndicatorShown(0));
  EXPECT_FLOAT_EQ(x(2), first);
}

TEST_F(BotsPanelTest, ATickBeforeThePanelStartedMakesTheRowsFirst) {
  Launch();
  GameObject& strip = UISkin::Child(ui->panelLayer, "BotsStrip", {1000, 150});
  panel = &BuildBotsPanel(ui->panelLayer, strip);
  BMUIManager& manager = engine->ActiveScene().CreateObject("BMUIManager").AddComponent<BMUIManager>();
  manager.botsPanel = panel;
  BMUIManager::SetInstance(&manager);
  BotAt(0).UseBots();

  panel->UpdateBotsState();
  ASSERT_EQ(panel->itemList.size(), 3u);
  EXPECT_EQ(Row(0).cdText->text, "00:30");
  Run(0.1);  // the panel's start binds the same rows again
  EXPECT_EQ(panel->itemList.size(), 3u);
  EXPECT_EQ(panel->mainItemList.size(), 3u);
}

TEST_F(BotsPanelTest, ANameThatIsNoFormatIsShownAsWritten) {
  tables.botsDB.dataList = {Bot(1, BotsType::FinalInCome, "金币收益x{0:>2000000000}", 1.5f, 10, 10),
                            Bot(2, BotsType::FinalInCome, "金币收益x{0}", 1.5f, 10, 10)};
  Start();
  EXPECT_EQ(Row(0).nameText->text, "金币收益x{0:>2000000000}");
  EXPECT_EQ(Row(1).nameText->text, "金币收益x1.5");
  EXPECT_FALSE(Warnings().empty());
}

}  // namespace
