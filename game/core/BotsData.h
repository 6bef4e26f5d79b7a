#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/GameEnums.h"
#include "game/core/tables/TableRows.h"

class DataManagerBeamora;

/// One timed boost: a row of the bots table with its saved state. The ends of the effect and of
/// the cooldown are wall-clock times (milliseconds since 1970-01-01 UTC, device clock), so a bot
/// started before the app was closed is settled against the time that passed at the next launch.
/// While the game runs, the game loop's tick counts the phase down (TickCountdown) and ends it.
class BotsData {
 public:
  /// Builds the bot from its row, reads its saved state and settles it against the device
  /// clock; the countdown starts from the stored end times. `dataManager` is a link.
  BotsData(const BotsDBData& db, DataManagerBeamora& dataManager);

  int id = 0;
  BotsType botsType = BotsType::MoveSpeed;
  BotsDBData dbData;
  BotsState botsState = BotsState::Empty;
  int64_t inUseCDEndTime = 0;  ///< ms when the effect ends; 0 when not running
  int64_t cdEndTime = 0;       ///< ms when the cooldown ends; 0 when not set
  int useCDTime = 0;           ///< whole seconds of effect left, lowered once per tick
  int cdTime = 0;              ///< whole seconds of cooldown left, lowered once per tick
  /// The seconds left that the countdown shows: after a refresh those of the current phase,
  /// after a tick those before it lowered them, so a phase with 30 s left shows 30 twice.
  int shownTime = 0;

  /// Starts the effect and the cooldown that follows it; only when the bot is ready.
  bool UseBots();
  /// Ends the effect and starts the cooldown; only while the effect runs.
  void UseFinish();
  /// Ends the cooldown: the bot is ready again.
  void CDFinish();
  /// Writes state and both end times.
  void SaveBotsState();

  /// Recomputes the seconds left of the current phase from its stored end time.
  void RefreshCountdown();
  /// One tick of the countdown: lowers the seconds left of the current phase while above 0,
  /// else ends the phase (effect → cooldown, cooldown → ready). True when the phase ended.
  bool TickCountdown();

 private:
  void Settle();
  void SettleInUse(int64_t now);
  void SettleCD(int64_t now);
  std::string Key(std::string_view format) const;
  /// A stored end time; none when the text is absent or empty, 0 when it is not a number.
  std::optional<int64_t> ReadTime(std::string_view format) const;

  DataManagerBeamora* dataManager;
};
