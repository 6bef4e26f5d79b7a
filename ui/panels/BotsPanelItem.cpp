#include "ui/panels/BotsPanelItem.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UtilTime.h"
#include "framework/sound/SoundManager.h"
#include "game/core/BeamoraTool.h"
#include "game/core/BotsData.h"
#include "ui/UIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BotsMainPanelItem.h"

namespace {

void Play(SoundType sound) { SoundManager::Instance().PlayAudio(ToName(sound), false, 1); }

// The bot's name from its table format with one number: the launch-interval bot's fraction is
// shown as a percentage. The number is written as a float is, with up to seven digits.
std::string NameOf(const BotsDBData& db) {
  const float value = db.botstype == BotsType::CreateSpeed ? db.effectvalue * 100 : db.effectvalue;
  const std::string number = fmt::format("{:.7g}", value);
  try {
    return fmt::format(fmt::runtime(db.botsname), number);
  } catch (const fmt::format_error& error) {
    Log::Warning("bot " + std::to_string(db.id) + ": name \"" + db.botsname + "\" is not a format (" +
                 error.what() + "); shown as written");
    return db.botsname;
  }
}

}  // namespace

void BotsPanelItem::Start() {
  if (useBtn) useBtn->onClick.AddListener([this] { OnUseClick(); });
}

void BotsPanelItem::Init(BotsData& bd) {
  botsData = &bd;
  gameObject().SetName("item_" + std::to_string(bd.id));
  if (icon) {
    icon->sprite = BotsMainPanelItem::IconSprite(bd.botsType);
    icon->color = BeamoraTool::Instance().GetBotsIconColor(bd.botsType);
  }
  if (nameText) nameText->text = NameOf(bd.dbData);
  if (durText) durText->text = fmt::format("时长:{0}s  CD:{1}s", bd.dbData.effectdur, bd.dbData.cdtime);
  if (!mainBotsItem && botsPanel) {
    mainBotsItem = botsPanel->CreateMainItem();
    if (mainBotsItem) mainBotsItem->Init(bd.botsType);
  }
  UpdateBtnState();
}

void BotsPanelItem::UpdateBtnState() {
  if (!botsData) return;
  botsData->RefreshCountdown();
  switch (botsData->botsState) {
    case BotsState::Empty:
      if (useBtnText) useBtnText->text = "使用";
      if (cdText) cdText->text.clear();
      if (mainBotsItem) mainBotsItem->Hide();
      return;
    case BotsState::InUse:
      if (useBtnText) useBtnText->text = "使用中";
      if (mainBotsItem) mainBotsItem->Show();
      UpdateUseCdText();
      return;
    case BotsState::CD:
      if (useBtnText) useBtnText->text = "冷却中";
      UpdateCDText();
      if (mainBotsItem) mainBotsItem->Hide();
      return;
  }
}

void BotsPanelItem::ItemTick() {
  if (!botsData) return;
  if (botsData->botsState == BotsState::CD && botsData->cdTime > 0) UpdateCDText();
  if (botsData->botsState == BotsState::InUse && botsData->useCDTime > 0) UpdateUseCdText();
  if (botsData->TickCountdown()) UpdateBtnState();
}

void BotsPanelItem::UpdateCDText() {
  if (botsData && cdText) cdText->text = Util::GetStringByTime(botsData->cdTime);
}

void BotsPanelItem::UpdateUseCdText() {
  if (!botsData) return;
  const std::string left = Util::GetStringByTime(botsData->useCDTime);
  if (cdText) cdText->text = left;
  if (mainBotsItem) mainBotsItem->UpdateText(left);
}

void BotsPanelItem::OnUseClick() {
  if (!botsData) return;
  switch (botsData->botsState) {
    case BotsState::Empty:
      Play(SoundType::Upgrade);
      botsData->UseBots();
      UpdateBtnState();
      return;
    case BotsState::InUse:
      Play(SoundType::Error);
      UIManager::Instance().ShowFlyTip("使用中", 2);
      return;
    case BotsState::CD:
      Play(SoundType::Error);
      UIManager::Instance().ShowFlyTip("冷却中", 2);
      return;
  }
}
