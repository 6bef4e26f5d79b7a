#pragma once
#include <string>

/// The calls the game core makes into the layers above it, in two parts: the board's (layout,
/// play field, light sources) and the interface's (main screen, fly tips, alert dots, bots
/// panel). Each layer implements its part and links it on DataManagerBeamora; until then the
/// defaults stand in and do nothing.
class PlayFieldHooks {
 public:
  virtual ~PlayFieldHooks() = default;

  /// LightBoard: positions of the board's nodes, slots and light sources (start-up).
  virtual void InitNodePos() {}
  /// GamePlay: light sources, slots with their saved props, the level's row (start-up).
  virtual void InitGamePlay() {}
  /// GamePlay: remembers the id of a scatter prop, to limit how many a purchase may produce.
  virtual void AddScatteId(int /*id*/) {}
  /// GamePlay: places light source number `lightIndex` (1-based) after a purchase.
  virtual void AddLightSource(int /*lightIndex*/) {}
  /// GamePlay: takes the current level's row (after moving to the next level).
  virtual void InitCurLevelDBData() {}
  /// GamePlay: places the level's light sources (after moving to the next level).
  virtual void InitLightSource() {}
  /// GamePlay: the top row's props as a slot string, kept by the hooks until the next call (so
  /// that the save every second builds it without allocating); none without a play field,
  /// which keeps the saved string as it is.
  virtual const std::string* GetTopSlotSaveStr() { return nullptr; }
  /// GamePlay: the bottom row's props as a slot string, as above; none keeps the saved string.
  virtual const std::string* GetBottomSlotSaveStr() { return nullptr; }
};

class ViewHooks {
 public:
  virtual ~ViewHooks() = default;

  /// BMMainPanel: shows the gold and the price of the next prop.
  virtual void UpdateGoldCount() {}
  /// BMMainPanel: shows the current level.
  virtual void UpdateLevel() {}
  /// UIManager: queues a floating message shown for `seconds`.
  virtual void ShowFlyTip(const std::string& /*text*/, float /*seconds*/) {}
  /// BMRedPointCtrl: recomputes the main screen's alert dots (every tick).
  virtual void UpdateRedPoint() {}
  /// BMBotsPanel: every bot's countdown moved on by one tick (every tick); shows what changed.
  virtual void BotsTicked() {}
  /// The interface: the comfort settings were read or changed; amounts are shown again in the
  /// notation, and tips drift or stay still.
  virtual void ComfortSettingsChanged() {}
};

/// Both parts in one object, for callers (tests, tools) that answer every call themselves.
class GameHooks : public PlayFieldHooks, public ViewHooks {};
