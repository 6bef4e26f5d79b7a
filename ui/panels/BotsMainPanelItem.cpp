/*
 * Drives the small indicator of a running bot by changing its icon and countdown text, each
 * skipped when its widget is not linked. The icon lookup is static, so the bots panel's rows use
 * the same pictures without an indicator.
 */
#include "ui/panels/BotsMainPanelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BeamoraTool.h"

void BotsMainPanelItem::Init(BotsType type) {
  if (!icon) return;
  const BeamoraTool& tool = BeamoraTool::Instance();
  icon->sprite = IconSprite(type);
  icon->color = tool.GetBotsIconColor(type);
}

void BotsMainPanelItem::Show() {
  if (icon) icon->gameObject().SetActive(true);
}

void BotsMainPanelItem::Hide() {
  if (icon) icon->gameObject().SetActive(false);
}

void BotsMainPanelItem::UpdateText(const std::string& text) {
  if (cdText) cdText->text = text;
}

Sprite BotsMainPanelItem::IconSprite(BotsType type) {
  const BeamoraTool& tool = BeamoraTool::Instance();
  // A bot's own icon wins; the prop mapping is reached only when that sprite is empty. A type with
  // neither yields an empty sprite.
  if (Sprite own = tool.GetBotsIcon(type)) return own;
  switch (type) {
    case BotsType::Prop_Add: return tool.GetPropImage(PropType::Add);
    case BotsType::Prop_Multi: return tool.GetPropImage(PropType::Multi);
    case BotsType::Prop_AddMulti: return tool.GetPropImage(PropType::AddMulti);
    case BotsType::Prop_ReduceMulti: return tool.GetPropImage(PropType::ReduceMulti);
    case BotsType::Prop_Scatte: return tool.GetPropImage(PropType::Scatte);
    default: return {};
  }
}
