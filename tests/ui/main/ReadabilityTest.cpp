#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BigNumber.h"
#include "game/core/PlayerData.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BMHandBookPanel.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMMissionPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMUpgradePanel.h"

namespace game_ui_test {
namespace {

// A window shape and the smallest text a player reads comfortably on it, in pixels as drawn:
// 18 on the phone's 540 × 960, 14 in a 960 × 540 landscape window.
struct ReadableShape {
  const char* name;
  int width, height;
  float smallestPixels;
};
constexpr ReadableShape kReadableShapes[] = {{"portrait", 540, 960, 18}, {"landscape", 960, 540, 14}};

// The widest texts of a late game: level 10 with the last mission stages nearly done, large
// gold and a bot running.
void StoreLateGame(Engine& engine) {
  PrefsStore& store = engine.Prefs();
  store.SetInt("levelId", 10);
  store.SetString("goldCount", "987.65M");
  store.SetInt("baseIncome", 88);
  store.SetInt("moveSpeed", 14);
  store.SetInt("createSpeed", 20);
  store.SetInt("newLight", 4);
  store.SetInt("newProp", 60);
  const char* missions[][2] = {{"NewPropCount", "49"},
                               {"MegreTimes", "39"},
                               {"LaunchLightCount", "14.99K"},
                               {"GoldCount", "799.99M"},
                               {"ScatteLightTimes", "11.99K"},
                               {"ReflectLightTimes", "59.99K"},
                               {"Level", "8"}};
  for (const auto& [type, value] : missions) {
    store.SetInt(std::string("ml") + type, 9);
    store.SetInt(std::string("mrl") + type, 8);
    store.SetString(std::string("mv") + type, value);
  }
  // Bot 4 has the longest effect of the table and has just started, so its indicator shows
  // the longest time.
  const int64_t now = engine.Device().NowMs();
  store.SetInt("botsState4", 1);
  store.SetString("botsiucd4", std::to_string(now + 299'000));
  store.SetString("botscd4", std::to_string(now + 1'199'000));
  for (int ring = 1; ring <= 9; ++ring) store.SetInt("levelPanelId" + std::to_string(ring), ring + 1);
}

class ReadabilityTest : public GameUITest, public testing::WithParamInterface<ReadableShape> {
 protected:
  // Size in pixels of the smallest character of a text as drawn: after best fit has shrunk it,
  // times the scale of its objects and the canvas.
  static float DrawnPixels(Text& text) {
    float smallest = text.fontSize;
    for (const PlacedGlyph& glyph : text.Layout().glyphs) {
      if (glyph.drawn) smallest = std::min(smallest, glyph.size);
    }
    return smallest * text.gameObject().transform().lossyScale().y;
  }

  // Every shown text: big enough to read, and whole inside its rectangle.
  void ExpectReadable(const std::string& screen) {
    std::vector<const Scene*> scenes{&engine.PersistentScene()};
    for (const auto& scene : engine.scenes()) scenes.push_back(scene.get());
    int shown = 0;
    for (const Scene* scene : scenes) ExpectReadable(screen, *scene, shown);
    EXPECT_GT(shown, 0) << screen << " shows no text";
  }

  void ExpectReadable(const std::string& screen, const Scene& scene, int& shown) {
    for (const auto& object : scene.allObjects()) {
      if (object->destroyRequested() || !object->activeInHierarchy()) continue;
      Text* text = object->GetComponent<Text>();
      if (!text || !text->isActiveAndEnabled() || text->text.empty()) continue;
      ++shown;
      const std::string where = screen + ": " + object->Path() + " \"" + text->text + "\"";
      EXPECT_GE(DrawnPixels(*text) + 0.01f, GetParam().smallestPixels) << where;
      const Rect box = RectTransform::Of(*object).rect();
      if (text->verticalOverflow == VerticalWrapMode::Truncate) {
        EXPECT_LE(text->preferredHeight(), box.height + 0.5f) << where << " loses lines";
      }
      if (text->horizontalOverflow == HorizontalWrapMode::Overflow) {
        EXPECT_LE(text->preferredWidth(), box.width + 0.5f) << where << " runs out of its box";
      }
    }
  }

  // Opens one panel, lets its animation end, checks it and closes it again.
  void CheckPanel(const std::string& name, BasePanelV2& panel, const std::function<void()>& show) {
    show();
    Play(1);
    ExpectReadable(name);
    panel.Hide();
    Play(1);
  }
};

TEST_P(ReadabilityTest, EveryScreenOfALateGameIsReadable) {
  engine.Subsystem<Screen>().SetSize(GetParam().width, GetParam().height);
  StoreLateGame(engine);
  StartGame();
  // Loading a running bot logs that it is still in use.
  TakeErrors();
  Play(1);
  ExpectReadable("main screen");
  BMUIManager& ui = *panels;
  CheckPanel("upgrade", *ui.upgradePanel, [&] { ui.upgradePanel->Show(); });
  CheckPanel("level", *ui.levelPanel, [&] { ui.levelPanel->Show(); });
  CheckPanel("next level", *ui.nextLevelPanel, [&] { ui.nextLevelPanel->Show(BigNumber(987.65, 2), 1); });
  CheckPanel("mission", *ui.missionPanel, [&] { ui.missionPanel->Show(); });
  CheckPanel("bots", *ui.botsPanel, [&] { ui.botsPanel->Show(); });
  CheckPanel("handbook", *ui.handBookPanel, [&] { ui.handBookPanel->Show(); });
  CheckPanel("settings", *ui.settingPanel, [&] { ui.settingPanel->Show(); });
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadabilityTest, testing::ValuesIn(kReadableShapes),
                         [](const testing::TestParamInfo<ReadableShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_ui_test
