/*
 * Answers date questions from the device's local clock and remembers first visits in the engine's
 * prefs. Today() supplies the calendar date that the limit check, the text form and the daily
 * check work on. The two first-enter checks store their mark while answering, so a repeated call
 * gives false.
 */
#include "shell/util/UtilDates.h"

#include <chrono>
#include <ctime>
#include <tuple>

#include "engine/core/Engine.h"
#include "shell/util/LocalTime.h"

namespace {

// 719162 days of 86400 seconds each.
constexpr int64_t kSecondsFromYearOneToEpoch = 62135596800;

struct LocalDate {
  int year, month, day;
};

LocalDate Today() {
  const std::tm now = LocalTime::Now();
  return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

}  // namespace

namespace Util {

bool DateTimeLimit(int year, int month, int day) {
  const LocalDate today = Today();
  // Tuples compare year first, then month, then day: 2024-02-01 passes a limit of 2024-01-31
  // because the month already decides.
  return std::tie(today.year, today.month, today.day) >= std::tie(year, month, day);
}

int64_t DateTime2SecondTime(DateTime dt) {
  // floor keeps times before 1970 in order: half a second before the epoch becomes -1, not 0.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(dt.time_since_epoch()).count();
  return kSecondsFromYearOneToEpoch + seconds;
}

std::string GetTodayTimeStr() {
  const LocalDate today = Today();
  return std::to_string(today.year) + std::to_string(today.month) + std::to_string(today.day);
}

bool IsTodayFirstEnterGame() {
  PrefsStore& prefs = Engine::Get().Prefs();
  const LocalDate today = Today();
  if (prefs.GetInt("lastEnterYear", 0) == today.year && prefs.GetInt("lastEnterMonth", 0) == today.month &&
      prefs.GetInt("lastEnterDay", 0) == today.day) {
    return false;
  }
  prefs.SetInt("lastEnterYear", today.year);
  prefs.SetInt("lastEnterMonth", today.month);
  prefs.SetInt("lastEnterDay", today.day);
  return true;
}

bool IsFirstEnterGame() {
  PrefsStore& prefs = Engine::Get().Prefs();
  if (prefs.GetInt("IsFirstEnterGame", 0) != 0) return false;
  prefs.SetInt("IsFirstEnterGame", 1);
  return true;
}

}  // namespace Util
