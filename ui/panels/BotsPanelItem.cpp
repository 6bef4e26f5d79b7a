/*
 * Each refresh looks the bot up in the data manager by the row's index and turns its state into
 * the button's label and face, the time left and the main screen's indicator. Init binds the index
 * and runs UpdateTexts, which ends in UpdateBtnState and so in ShowState. After that ItemTick
 * rewrites the time, and calls ShowState again when the bot's state differs from shownState.
 * OnUseClick starts an idle bot and refreshes the row itself, without waiting for a tick.
 */
#include "ui/panels/BotsPanelItem.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UtilTime.h"
#include "framework/localization/PositionalFormat.h"
#include "game/core/BeamoraTool.h"
#include "game/core/BotsData.h"
#include "game/core/DataManagerBeamora.h"
#include "uikit/UISkin.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMPanelRows.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMBotsPanel.h"
#include "ui/panels/BotsMainPanelItem.h"
#include "framework/localization/Localization.h"

namespace {

// The bot's name from its format with one number: the launch-interval bot's fraction is shown
// as a percentage. The number is written as a float is, with up to seven digits. The format is
// the table's name in the current language ("bot_name_<id>").
std::string NameOf(const BotsDBData& db) {
  // An effectvalue of 0.25 on a CreateSpeed bot becomes 25 and is written "25"; on another type
  // 2.5 stays "2.5". The g format drops trailing zeros, so 2.0 is written "2".
  const float value = db.botstype == BotsType::CreateSpeed ? db.effectvalue * 100 : db.effectvalue;
  const std::string number = fmt::format("{:.7g}", value);
  const std::string format = Localization::Instance().GetTableText("bot_name_" + std::to_string(db.id), db.botsname);
  // The one number is argument {0}. An empty result leads to the raw format being shown, so a bad
  // table entry still gives the row a name.
  if (std::optional<std::string> name = FormatPositional(format, std::span(&number, 1))) return *std::move(name);
  Log::Warning("bot " + std::to_string(db.id) + ": name \"" + format +
               "\" has braces other than {0}; shown as written");
  return format;
}

// A phase whose end passed while no tick ran reads zero, not a negative time, until the next
// tick ends it.
std::string TimeText(int seconds) { return Util::GetStringByTime(std::max(seconds, 0)); }

// Each state has a face of its own, none of them the disabled grey: green asks to start the
// bot, gold shows it running, blue shows it cooling down.
UISkin::ButtonStyle FaceOf(BotsState state) {
  switch (state) {
    case BotsState::Empty: return UISkin::ButtonStyle::Green;
    case BotsState::InUse: return UISkin::ButtonStyle::Gold;
    case BotsState::CD: break;
  }
  return UISkin::ButtonStyle::Blue;
}

}  // namespace

void BotsPanelItem::Start() {
  // Wired here and not in Init, where binding the row a second time would add a second listener
  // and one click would run OnUseClick twice.
  if (useBtn) useBtn->onClick.AddListener([this] { OnUseClick(); });
}

void BotsPanelItem::Init(size_t index) {
  botsIndex = index;
  const BotsData* bot = Bot();
  if (!bot) return;
  gameObject().SetName("item_" + std::to_string(bot->id));
  if (icon) {
    icon->sprite = BotsMainPanelItem::IconSprite(bot->botsType);
    icon->color = BeamoraTool::Instance().GetBotsIconColor(bot->botsType);
  }
  // The indicator has to exist before UpdateTexts, whose ShowState call shows it at once for a bot
  // that is already running.
  if (!mainBotsItem) CreateMainItem();
  UpdateTexts();
}

BotsData* BotsPanelItem::Bot() const {
  return BMPanel::EntryAt(DataManagerBeamora::Instance().botsDataList, botsIndex);
}

void BotsPanelItem::UpdateTexts() {
  const BotsData* bot = Bot();
  if (!bot) return;
  const BotsDBData& db = bot->dbData;
  if (nameText) nameText->text = NameOf(db);
  if (durText) durText->text = LocalFormat("bot_duration", {std::to_string(db.effectdur), std::to_string(db.cdtime)});
  UpdateBtnState();
}

void BotsPanelItem::CreateMainItem() {
  BMBotsPanel* panel = BMUIManager::Instance().botsPanel;
  if (!panel) {
    Log::Warning("BotsPanelItem: no bots panel in the directory; the bot has no indicator");
    return;
  }
  mainBotsItem = panel->CreateMainItem();
  // Bot() needs no check here: Init has already returned when it finds none.
  if (mainBotsItem) mainBotsItem->Init(Bot()->botsType);
}

void BotsPanelItem::UpdateBtnState() {
  BotsData* bot = Bot();
  if (!bot) return;
  // Recomputed first, so that ShowState writes the current shownTime and not the one left by the
  // last tick.
  bot->RefreshCountdown();
  ShowState(*bot);
}

void BotsPanelItem::ShowState(const BotsData& bot) {
  shownState = bot.botsState;
  if (useBtn) UISkin::SetButtonStyle(*useBtn, FaceOf(bot.botsState));
  switch (bot.botsState) {
    case BotsState::Empty:
      if (useBtnText) useBtnText->text = LocalText("bot_use");
      // ItemTick writes no time for an idle bot, so the last cool-down figure would stay on the
      // row if it were not cleared here.
      if (cdText) cdText->text.clear();
      if (mainBotsItem) mainBotsItem->Hide();
      return;
    case BotsState::InUse:
      if (useBtnText) useBtnText->text = LocalText("bot_in_use");
      if (mainBotsItem) mainBotsItem->Show();
      UpdateUseCdText();
      return;
    case BotsState::CD:
      if (useBtnText) useBtnText->text = LocalText("bot_cooling");
      UpdateCDText();
      if (mainBotsItem) mainBotsItem->Hide();
      return;
  }
}

void BotsPanelItem::ItemTick() {
  const BotsData* bot = Bot();
  if (!bot) return;
  // When a run ends, shownState is still InUse while the bot says CD, so the whole row state is
  // redrawn once; the next tick finds both at CD and rewrites the seconds alone.
  if (bot->botsState != shownState) {
    ShowState(*bot);
  } else if (bot->botsState == BotsState::CD) {
    UpdateCDText();
  } else if (bot->botsState == BotsState::InUse) {
    UpdateUseCdText();
  }
}

void BotsPanelItem::UpdateCDText() {
  const BotsData* bot = Bot();
  if (bot && cdText) cdText->text = TimeText(bot->shownTime);
}

void BotsPanelItem::UpdateUseCdText() {
  const BotsData* bot = Bot();
  if (!bot) return;
  const std::string left = TimeText(bot->shownTime);
  if (cdText) cdText->text = left;
  if (mainBotsItem) mainBotsItem->UpdateText(left);
}

void BotsPanelItem::OnUseClick() {
  BotsData* bot = Bot();
  if (!bot) return;
  switch (bot->botsState) {
    case BotsState::Empty:
      BMPanel::PlaySound(SoundType::Upgrade);
      bot->UseBots();
      UpdateBtnState();
      return;
    case BotsState::InUse:
      BMPanel::Refuse("bot_in_use");
      return;
    case BotsState::CD:
      BMPanel::Refuse("bot_cooling");
      return;
  }
}
