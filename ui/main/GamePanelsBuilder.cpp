/*
 * Creates the directory first, then the main screen and the pop-ups, linking each panel as soon as
 * it is built.
 */
#include "ui/main/GamePanelsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "uikit/UISkin.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/MainScreenBuilder.h"
#include "ui/panels/BMLevelPanelBuilder.h"
#include "ui/panels/BMUpgradePanelBuilder.h"

GamePanels BuildGamePanels(GameObject& panelLayer) {
  BMUIManager& directory = panelLayer.scene().CreateObject("BMUIManager").AddComponent<BMUIManager>();
  // From here on BMUIManager::Instance() gives this directory, though its links are still none
  // until the lines below set them.
  BMUIManager::SetInstance(&directory);

  const MainScreen mainScreen = BuildMainScreen(panelLayer);
  directory.bmMainPanel = &mainScreen.panel;
  directory.redPointCtrl = &mainScreen.redPoints;

  // Made after the main screen under the same parent, which keeps the pop-ups in front of it.
  GameObject& popups = UISkin::Stretched(panelLayer, "Popups");
  directory.upgradePanel = &BuildUpgradePanel(popups);
  const LevelPanels levels = BuildLevelPanels(popups);
  directory.levelPanel = &levels.levelPanel;
  directory.nextLevelPanel = &levels.nextLevelPanel;
  return {directory, mainScreen.botsStrip, popups};
}
