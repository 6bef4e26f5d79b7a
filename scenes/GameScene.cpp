#include "scenes/GameScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "game/board/BoardScene.h"
#include "scenes/GameRestart.h"
#include "scenes/OrientationWatch.h"
#include "scenes/StartCover.h"
#include "shell/dialogs/ShellPanels.h"
#include "uikit/UISkin.h"
#include "ui/main/BMUIManager.h"
#include "uikit/UIManager.h"
#include "ui/main/GamePanelsBuilder.h"
#include "ui/panels/BMBotsPanelBuilder.h"
#include "ui/panels/BMHandBookPanelBuilder.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMLevelPanelBuilder.h"
#include "ui/panels/BMMissionPanelBuilder.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMSettingPanelBuilder.h"
#include "game/core/BeamoraGameManger.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/tables/TableLoader.h"

namespace {

constexpr Color kCoverColor{0, 0, 0, 1};  // the launcher's last frame

// A manager's object: named after the manager, holding only it, left inactive by the build.
template <class T>
Template ManagerTemplate(std::string name) {
  return Template{std::move(name), [](GameObject& object) { object.AddComponent<T>(); }, false};
}

// Builds the manager's object inactive and registers the manager as its singleton instance, so
// that managers reaching each other while they awake find these ones and make no new ones.
template <class T>
T& BuildManager(Scene& scene, std::string name) {
  GameObject& object = scene.Instantiate(ManagerTemplate<T>(std::move(name)));
  T& manager = *object.GetComponent<T>();
  Singleton<T>::SetInstance(&manager);
  return manager;
}

// The main screen and the seven pop-ups, each linked in the BMUIManager directory; returns the
// settings panel, which opens the shell's gift-code panel.
BMSettingPanel& BuildPanels(GameObject& panelLayer) {
  const GamePanels panels = BuildGamePanels(panelLayer);
  BMSettingPanel& settingPanel = BuildSettingPanel(panels.popupLayer);
  panels.directory.settingPanel = &settingPanel;
  panels.directory.missionPanel = &BuildMissionPanel(panels.popupLayer);
  panels.directory.handBookPanel = &BuildHandBookPanel(panels.popupLayer);
  panels.directory.botsPanel = &BuildBotsPanel(panels.popupLayer, panels.botsStrip);
  return settingPanel;
}

void ConfigureDataManager(DataManagerBeamora& dataManager, const GameSceneSetup& setup) {
  dataManager.levelDB = setup.tables.levelDB;
  dataManager.propDB = setup.tables.propDB;
  dataManager.missionDB = setup.tables.missionDB;
  dataManager.handbookDB = setup.tables.handbookDB;
  dataManager.botsDB = setup.tables.botsDB;
  dataManager.SetPlayFieldHooks(setup.playField);
  dataManager.SetViewHooks(setup.view);
}

void BuildStartCover(GameObject& root) {
  GameObject& object = UISkin::Stretched(root, "StartCover");
  StartCover& cover = object.AddComponent<StartCover>();
  cover.cover = &UISkin::AddImage(object, {}, kCoverColor);
  cover.cover->raycastTarget = false;
}

}  // namespace

GameSceneManagers BuildGameScene(Engine& engine, const GameSceneSetup& setup) {
  Scene& scene = engine.LoadScene("Game");
  engine.SetActiveScene(scene);

  // Every manager is built before the game manager is activated: its start-up uses them all.
  GameSceneManagers managers{
      BuildManager<DataManagerBeamora>(scene, "DataManagerBeamora"),
      BuildManager<BeamoraTool>(scene, "BeamoraTool"),
      BuildManager<SoundManager>(scene, "SoundManager"),
      BuildManager<BeamoraGameManger>(scene, "BeamoraGameManger"),
      BuildUIRoot(scene),
  };
  Localization& localization = BuildManager<Localization>(scene, "Localization");
  localization.gameObject().SetActive(true);
  BMSettingPanel& settingPanel = BuildPanels(managers.ui.panelLayer);
  // The shell's dialogs come last so they draw in front of the game's panels.
  settingPanel.giftCodeUI = &BuildShellPanels(managers.ui.manager, managers.ui.panelLayer).giftCode;
  settingPanel.restartGame = [&engine, setup] { RestartGameScene(engine, setup); };
  // Last on the root canvas, so the celebration plays in front of the congratulations, and
  // the cover in front of all until the game has started.
  GameObject& root = managers.ui.manager.gameObject();
  BMUIManager::Instance().levelPanel->celebration = &BuildFinalCelebration(root);
  BuildStartCover(root);
  OrientationWatch& watch = scene.CreateObject("OrientationWatch").AddComponent<OrientationWatch>();
  watch.builtWide = BoardScreenArea::IsWide(engine.Subsystem<Screen>().width(), engine.Subsystem<Screen>().height());
  watch.rebuild = [&engine, setup] { RestartGameScene(engine, setup); };
  ConfigureDataManager(managers.dataManager, setup);
  managers.tool.FillDefaults();
  // The camera starts before the game manager so it is sized before the board is laid out.
  const Screen& screen = engine.Subsystem<Screen>();
  BuildBoardScene(scene, BoardScreenArea::ForScreen(screen.width(), screen.height()));

  managers.dataManager.gameObject().SetActive(true);
  managers.tool.gameObject().SetActive(true);
  managers.soundManager.gameObject().SetActive(true);
  managers.gameManager.gameObject().SetActive(true);
  return managers;
}
