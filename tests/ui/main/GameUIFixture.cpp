/*
 * Builds the whole game scene on an engine of its own and gives UI tests short ways to pass time,
 * press buttons by path and read gold, sounds and tips. StartGame fills the pointers to the
 * panels, the player and the board, so it must come before the helpers that use them. Buttons are
 * looked up anew at each click, so a click sees the scenes as they are then. An error still in the
 * log at the end fails the test.
 */
#include "ui/main/GameUIFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/SoundManager.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "scenes/GameScene.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMRedPointCtrl.h"
#include "ui/main/BMUIManager.h"

namespace game_ui_test {

namespace {

EngineConfig SeededConfig(std::unique_ptr<PrefsStore> prefs = nullptr) {
  EngineConfig config;
  config.seed = 11;
  if (prefs) config.prefs = std::move(prefs);
  return config;
}

// The name must start the path or follow a slash: "setBtn" matches "Top/setBtn" but not
// "Top/resetBtn".
bool PathEndsWith(const std::string& path, const std::string& name) {
  if (!path.ends_with(name)) return false;
  const size_t start = path.size() - name.size();
  return start == 0 || path[start - 1] == '/';
}

}  // namespace

GameUITest::GameUITest() : GameUITest(nullptr) {}

GameUITest::GameUITest(std::unique_ptr<PrefsStore> prefs)
    : GameFixture(game_test::ShippedTables()), engine(SeededConfig(std::move(prefs))) {}

GameUITest::~GameUITest() = default;

void GameUITest::TearDown() {
  for (const std::string& line : TakeErrors()) ADD_FAILURE() << "logged: " << line;
}

void GameUITest::StartGame() {
  const GameSceneManagers managers = BuildGameScene(engine, GameSceneSetup{tables, &boardHooks, &viewHooks});
  panels = &BMUIManager::Instance();
  // The player data is read after this frame, and the assertion below stops the start if it is
  // still null.
  engine.Frame(kFrame);
  data = &managers.dataManager;
  player = data->playerData.get();
  ASSERT_NE(player, nullptr);
  gamePlay = &GamePlay::Instance();
  // Start-up sounds and tips are thrown away, so a test sees only what it causes itself.
  TakeSounds();
  TakeTips();
}

void GameUITest::QuietBoard() {
  gamePlay->ClearLightSource();
  gamePlay->ClearLight();
  engine.Frame(kFrame);
}

void GameUITest::Play(double seconds) {
  // Rounds to the nearest whole frame: 0.5 s gives 15 frames, while 0.01 s gives none.
  for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) engine.Frame(kFrame);
}

Button* GameUITest::FindButton(const std::string& name) {
  // The persistent scene is searched first, so its button wins when two paths end alike.
  std::vector<const Scene*> scenes{&engine.PersistentScene()};
  for (const auto& scene : engine.scenes()) scenes.push_back(scene.get());
  for (const Scene* scene : scenes) {
    for (const auto& object : scene->allObjects()) {
      if (object->destroyRequested() || !object->activeInHierarchy()) continue;
      Button* button = object->GetComponent<Button>();
      if (button && button->isActiveAndEnabled() && PathEndsWith(object->Path(), name)) return button;
    }
  }
  return nullptr;
}

bool GameUITest::Click(const std::string& name) {
  Button* button = FindButton(name);
  return button && engine.Subsystem<EventSystem>().Click(button->gameObject());
}

bool GameUITest::Press(const std::string& name) {
  const bool clicked = Click(name);
  engine.Frame(kFrame);
  return clicked;
}

void GameUITest::SetGold(double gold) {
  player->goldCount = BigNumber(gold);
  panels->bmMainPanel->UpdateGoldCount();
}

double GameUITest::Gold() const { return player->goldCount.AsDouble(); }

std::vector<std::string> GameUITest::TakeSounds() { return SoundManager::Instance().TakeRecentSounds(); }

std::vector<std::string> GameUITest::TakeTips() { return UIManager::Instance().TakeShownTips(); }

}  // namespace game_ui_test
