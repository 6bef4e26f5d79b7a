#pragma once

struct AppOptions;

/// Starts the game with the options and runs it to its end. Returns the exit status:
/// 0 after a normal end, 1 when a scenario line cannot run, 2 when the game data is broken,
/// 3 when a scenario's game scene never started.
int RunApp(const AppOptions& options);
