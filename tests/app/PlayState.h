#pragma once
#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "engine/prefs/PrefsStore.h"
#include "game/core/BigNumber.h"

namespace app_test {

/// A value a player could have saved, written into the store before the game starts.
using SavedValue = std::variant<int, std::string>;

inline void SeedStore(const std::filesystem::path& data, const std::map<std::string, SavedValue>& values) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(data);
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value))
      store->SetInt(key, *number);
    else
      store->SetString(key, std::get<std::string>(value));
  }
}

/// The amount of a dump's text form.
inline BigNumber Amount(const nlohmann::json& text) {
  BigNumber value;
  BigNumber::TryParse(text.get<std::string>(), value);
  return value;
}

/// The game's text form of an amount, as a dump shows it.
inline std::string Shown(const std::string& amount) {
  BigNumber value;
  BigNumber::TryParse(amount, value);
  return value.ToText();
}

inline int Count(const nlohmann::json& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

/// The dump's entry of the mission of that type (member name); null when it has none.
inline nlohmann::json Mission(const nlohmann::json& dump, const std::string& type) {
  for (const nlohmann::json& mission : dump.at("missions")) {
    if (mission.at("type") == type) return mission;
  }
  return nullptr;
}

/// The dump's entry of the bot with that id; null when it has none.
inline nlohmann::json Bot(const nlohmann::json& dump, int id) {
  for (const nlohmann::json& bot : dump.at("bots")) {
    if (bot.at("id") == id) return bot;
  }
  return nullptr;
}

/// A dump without what a restart does not keep: the feedback lists and the beams in flight.
inline nlohmann::json Kept(const nlohmann::json& dump) {
  nlohmann::json kept = dump;
  for (const char* key : {"sounds", "flyTips", "beams", "toasts", "openedUrls"}) kept.erase(key);
  return kept;
}

/// What a restart must show of a dump taken before quitting: the kept state, with the amounts
/// as they read back from their saved text form.
inline nlohmann::json Reloaded(const nlohmann::json& dump) {
  nlohmann::json kept = Kept(dump);
  kept["gold"] = Shown(kept.at("gold").get<std::string>());
  for (nlohmann::json& mission : kept.at("missions")) {
    mission["curValue"] = Shown(mission.at("curValue").get<std::string>());
  }
  return kept;
}

/// A scenario line repeated `times` times.
inline std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}

}  // namespace app_test
