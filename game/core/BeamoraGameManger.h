#pragma once
#include "framework/Singleton.h"

/// The spine of a run of the game scene: builds the game data and the board when the scene
/// starts, drives a one-second tick for as long as the scene runs, and saves the progress
/// when the app goes to the background, regains focus or quits.
class BeamoraGameManger : public Singleton<BeamoraGameManger> {
 public:
  int timeTickTime = 1;  ///< seconds of game time between two ticks

  /// Start-up, strictly in this order: game data, board positions, play field, the first tick,
  /// the background music.
  void Start() override;
  /// Schedules the next tick, saves the gold, the props and the missions' progress, refreshes
  /// the alert dots and advances the bots' countdowns.
  void TimeTick();

  void OnApplicationPause(bool pause) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  /// Gold, the board's props and the missions' progress; only once the player data exists.
  void SaveProgress();
};
