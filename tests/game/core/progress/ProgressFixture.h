#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/DeviceClock.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/GameHooks.h"
#include "game/core/PlayerData.h"
#include "support/GameFixture.h"

namespace progress_test {

using StoredValue = std::variant<int, float, std::string>;
using StoreContents = std::map<std::string, StoredValue>;

/// An in-memory store that also counts the writes under each key.
class CountingStore final : public PrefsStore {
 public:
  int GetInt(const std::string& key, int fallback) const override { return Get(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return Get(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return Get(key, fallback);
  }
  bool HasKey(const std::string& key) const override { return values.contains(key); }
  std::vector<PrefsKey> Keys() const override {
    std::vector<PrefsKey> keys;
    for (const auto& [key, value] : values) keys.push_back({key, static_cast<PrefsKind>(value.index())});
    return keys;
  }
  void SetInt(const std::string& key, int value) override { Set(key, value); }
  void SetFloat(const std::string& key, float value) override { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
  void Commit() override {}
  void Flush() override {}
  bool HasPendingWrites() const override { return false; }
  bool CanSave() const override { return true; }

  int Writes(const std::string& key) const {
    auto it = writes.find(key);
    return it == writes.end() ? 0 : it->second;
  }
  int TotalWrites() const {
    int total = 0;
    for (const auto& [key, count] : writes) total += count;
    return total;
  }
  const StoreContents& Contents() const { return values; }

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }
  void Set(const std::string& key, StoredValue value) {
    values[key] = std::move(value);
    ++writes[key];
  }

  StoreContents values;
  std::map<std::string, int> writes;
};

/// Hooks that record every call the core makes into the upper layers, in order.
class RecordingHooks : public GameHooks {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> flyTips;
  std::optional<std::string> topSlots;
  std::optional<std::string> bottomSlots;

  void InitNodePos() override { calls.push_back("InitNodePos"); }
  void InitGamePlay() override { calls.push_back("InitGamePlay"); }
  void AddScatteId(int id) override { calls.push_back("AddScatteId " + std::to_string(id)); }
  void AddLightSource(int lightIndex) override { calls.push_back("AddLightSource " + std::to_string(lightIndex)); }
  void InitCurLevelDBData() override { calls.push_back("InitCurLevelDBData"); }
  void InitLightSource() override { calls.push_back("InitLightSource"); }
  const std::string* GetTopSlotSaveStr() override { return topSlots ? &*topSlots : nullptr; }
  const std::string* GetBottomSlotSaveStr() override { return bottomSlots ? &*bottomSlots : nullptr; }
  void UpdateGoldCount() override { calls.push_back("UpdateGoldCount"); }
  void UpdateLevel() override { calls.push_back("UpdateLevel"); }
  void ShowFlyTip(const std::string& text, float seconds) override {
    flyTips.push_back(text + " " + std::to_string(static_cast<int>(seconds)) + "s");
  }
  void UpdateRedPoint() override { calls.push_back("UpdateRedPoint"); }
  void BotsTicked() override { calls.push_back("BotsTicked"); }
};

/// A level row whose figures follow simple rules, so that expected values are exact:
/// level n has base income n, prices 10 × n and so on.
LevelDBData MakeLevel(int id);
using game_test::BotRow;
using game_test::StageRow;

/// One engine with a counting store and a device clock standing at `startMs`; game data
/// managers are built over them, and a restart is a new manager over the same store and clock.
class ProgressTest : public game_test::GameFixture {
 public:
  static constexpr int64_t startMs = 1'700'000'000'000;

 protected:
  ProgressTest();
  ~ProgressTest() override;

  /// The tables of every manager built after this point, by name.
  LevelDB& levels = tables.levelDB;
  PropDB& props = tables.propDB;
  MissionDB& missions = tables.missionDB;
  BotsDB& bots = tables.botsDB;

  /// A new manager over the tables and the store, with `hooks` linked; its data not yet built.
  DataManagerBeamora& NewData(GameHooks* hooks = nullptr);
  /// A new manager whose data is built, as at a launch of the game.
  DataManagerBeamora& Launch(GameHooks* hooks = nullptr);

  PrefsStore& Prefs() { return engine->Prefs(); }
  void AdvanceClock(int64_t ms) { clock->Advance(ms); }

  CountingStore* store;
  ManualDeviceClock* clock;
  std::unique_ptr<Engine> engine;
};

}  // namespace progress_test
