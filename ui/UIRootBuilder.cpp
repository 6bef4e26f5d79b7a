/*
 * Puts the interface root together while it is inactive, because the manager's Awake and Start
 * read the object and the fields set here. The sprite borders are loaded first, ahead of the
 * panels that use the art.
 */
#include "ui/UIRootBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/board/UICanvasScaler.h"
#include "ui/LoadingPanelBuilder.h"
#include "ui/MessageBoxBuilder.h"
#include "ui/MessageTipBuilder.h"
#include "ui/UIManager.h"
#include "ui/UISkin.h"

UIRoot BuildUIRoot(Scene& scene) {
  UISkin::LoadSpriteBorders();
  GameObject& root = scene.CreateObject("UIRootCanvas");
  root.SetActive(false);
  RectTransform::Of(root);
  Canvas& canvas = root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  root.AddComponent<UICanvasScaler>();

  UIManager& manager = root.AddComponent<UIManager>();
  manager.canvasScaler = &scaler;
  manager.rootCanvas = &canvas;
  manager.messageTipUI = MessageTipTemplate();
  // Made before the message box and the loading panel, so both lie over whatever the game puts in
  // this layer.
  GameObject& panelLayer = UISkin::Stretched(root, "Panels");
  manager.messageBoxUI = &BuildMessageBox(root);
  manager.loadingPanel = &BuildLoadingPanel(root);
  root.SetActive(true);
  return {manager, panelLayer};
}
