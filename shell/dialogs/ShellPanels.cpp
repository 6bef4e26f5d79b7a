#include "shell/dialogs/ShellPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "shell/sdk/ThanksUI.h"
#include "ui/UIManager.h"

ThanksUI& BuildShellPanels(UIManager& manager, GameObject& panelLayer) {
  Transform* parent = panelLayer.transform().parent();
  GameObject& letter = panelLayer.scene().Instantiate(ThanksUI::MakeTemplate(), parent);
  RectTransform::Of(letter).SetSiblingIndex(RectTransform::Of(panelLayer).GetSiblingIndex() + 1);
  ThanksUI& thanks = *letter.GetComponent<ThanksUI>();
  manager.thanksUI = &thanks;
  letter.SetActive(true);
  return thanks;
}
