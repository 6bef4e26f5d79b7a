/*
 * Runs one bot through the cycle Empty, InUse, CD and keeps its state and both end times in the
 * prefs, so the cycle goes on across restarts. Construction first settles the saved state against
 * the clock, then derives the countdowns from the result. While the game runs, TickCountdown
 * counts ticks instead of reading the clock, and UseBots, UseFinish and CDFinish each make one
 * transition, save it and refresh the countdowns.
 */
#include "game/core/BotsData.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/UtilTime.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/UConst.h"

namespace {

// Whole seconds, cut toward zero: 2900 ms left gives 2. A past end gives 0 or less, which
// TickCountdown treats as run out.
int SecondsLeft(int64_t endTime, int64_t now) {
  const int64_t seconds = (endTime - now) / 1000;
  return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace

BotsData::BotsData(const BotsDBData& db, DataManagerBeamora& dataManager)
    : id(db.id), botsType(db.botstype), dbData(db), dataManager(&dataManager) {
  Settle();
  RefreshCountdown();
}

std::string BotsData::Key(std::string_view format) const { return fmt::format(fmt::runtime(format), id); }

// Gives no value when nothing is stored, but 0, a time long past, when the text is not entirely a
// decimal integer. SettleCD depends on the difference.
std::optional<int64_t> BotsData::ReadTime(std::string_view format) const {
  const std::string key = Key(format);
  const std::string text = Engine::Get().Prefs().GetString(key, "");
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Warning(key + ": \"" + text + "\" is not a time; it counts as ended");
    return 0;
  }
  return value;
}

void BotsData::Settle() {
  const std::string key = Key(UConst::Key_BotsState);
  const int stored = Engine::Get().Prefs().GetInt(key, static_cast<int>(BotsState::Empty));
  if (stored < 0 || stored >= EnumCount<BotsState>()) {
    Log::Warning(key + ": " + std::to_string(stored) + " is not a bot state; the bot starts ready");
    return;
  }
  botsState = static_cast<BotsState>(stored);
  const int64_t now = Util::NowMesc();
  if (botsState == BotsState::InUse) {
    SettleInUse(now);
  } else if (botsState == BotsState::CD) {
    SettleCD(now);
  }
}

// Time away counts toward both phases. With effectdur 60 and cdtime 120, a load 90 s after use
// finds CD with 90 s left, and one after 200 s finds Empty.
void BotsData::SettleInUse(int64_t now) {
  inUseCDEndTime = ReadTime(UConst::Key_BotsInUseCD).value_or(0);
  cdEndTime = ReadTime(UConst::Key_BotsCD).value_or(0);
  if (now < inUseCDEndTime) {
    Log::Info("//还在使用中");
    return;
  }
  if (now < cdEndTime) {
    botsState = BotsState::CD;
    inUseCDEndTime = 0;
    Log::Info("//离线过程中变成 CD状态");
  } else {
    botsState = BotsState::Empty;
    inUseCDEndTime = 0;
    cdEndTime = 0;
    Log::Info("//离线过程中变成 空闲状态");
  }
  SaveBotsState();
}

void BotsData::SettleCD(int64_t now) {
  // A cooldown without a stored end stays until the first tick of the countdown ends it.
  const std::optional<int64_t> end = ReadTime(UConst::Key_BotsCD);
  if (!end) return;
  cdEndTime = *end;
  if (now < cdEndTime) return;
  botsState = BotsState::Empty;
  cdEndTime = 0;
  SaveBotsState();
}

bool BotsData::UseBots() {
  if (botsState != BotsState::Empty) return false;
  botsState = BotsState::InUse;
  dataManager->botsEffectValue.UseBots(*this);
  inUseCDEndTime = Util::NowMesc() + int64_t{dbData.effectdur} * 1000;
  // The cooldown's end is fixed already at use, so SettleInUse can later tell which phase has been
  // reached.
  cdEndTime = inUseCDEndTime + int64_t{dbData.cdtime} * 1000;
  SaveBotsState();
  dataManager->SaveProgress();
  RefreshCountdown();
  return true;
}

void BotsData::UseFinish() {
  if (botsState != BotsState::InUse) return;
  botsState = BotsState::CD;
  // cdEndTime stays as UseBots set it, so a late finish shortens the cooldown instead of moving
  // its end.
  inUseCDEndTime = 0;
  SaveBotsState();
  dataManager->botsEffectValue.UnUseBots(*this);
  RefreshCountdown();
}

void BotsData::CDFinish() {
  botsState = BotsState::Empty;
  inUseCDEndTime = 0;
  cdEndTime = 0;
  SaveBotsState();
  RefreshCountdown();
}

void BotsData::SaveBotsState() {
  PrefsStore& prefs = Engine::Get().Prefs();
  prefs.SetInt(Key(UConst::Key_BotsState), static_cast<int>(botsState));
  // Millisecond times outgrow an int, hence the strings. A cleared time is stored as "0", which
  // ReadTime returns as a value.
  prefs.SetString(Key(UConst::Key_BotsInUseCD), std::to_string(inUseCDEndTime));
  prefs.SetString(Key(UConst::Key_BotsCD), std::to_string(cdEndTime));
}

void BotsData::RefreshCountdown() {
  const int64_t now = Util::NowMesc();
  useCDTime = botsState == BotsState::InUse ? SecondsLeft(inUseCDEndTime, now) : 0;
  cdTime = botsState == BotsState::CD ? SecondsLeft(cdEndTime, now) : 0;
  shownTime = botsState == BotsState::CD ? cdTime : useCDTime;
}

// Shows each count before lowering it: from 2, two ticks show 2 and 1, and the third changes the
// state and returns true.
bool BotsData::TickCountdown() {
  if (botsState == BotsState::InUse) {
    if (useCDTime > 0) {
      shownTime = useCDTime--;
      return false;
    }
    UseFinish();
    return true;
  }
  if (botsState == BotsState::CD) {
    if (cdTime > 0) {
      shownTime = cdTime--;
      return false;
    }
    CDFinish();
    return true;
  }
  return false;
}
