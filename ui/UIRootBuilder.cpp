/*
 * Assembles the interface root in one pass: canvas and scalers first, then the manager wired to
 * them, then the layers and shared dialogs as children. The references returned point at objects
 * living in the scene.
 */
#include "ui/UIRootBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/board/UICanvasScaler.h"
#include "uikit/LoadingPanelBuilder.h"
#include "uikit/MessageBoxBuilder.h"
#include "uikit/MessageTipBuilder.h"
#include "uikit/UIManager.h"
#include "uikit/UISkin.h"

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
  // Created ahead of the message box and loading panel, since sibling order puts later children in
  // front.
  GameObject& panelLayer = UISkin::Stretched(root, "Panels");
  manager.messageBoxUI = &BuildMessageBox(root);
  manager.loadingPanel = &BuildLoadingPanel(root);
  // Must stay after the wiring: UIManager's Start reads canvasScaler.
  root.SetActive(true);
  return {manager, panelLayer};
}
