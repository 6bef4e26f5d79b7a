#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "game/core/tables/TableLoader.h"
#include "scenes/GameScene.h"
#include "shell/settings/BuildSettings.h"

class Driver;
class Engine;
class FrameLoop;
struct PrefsOpenOptions;

/// Exit statuses every entry of the game gives.
inline constexpr int brokenDataStatus = 2;
inline constexpr int noGameStatus = 3;
/// Another Beamora holds the data folder; nothing was changed.
inline constexpr int folderInUseStatus = 4;

/// What a start refused on a held data folder says.
std::string FolderInUseMessage(const std::filesystem::path& dataFolder);

/// The options the game opens its store with: the tables' progress keys, taken together.
PrefsOpenOptions GameStoreOptions(const GameTables& tables);

/// Reads the game tables and the build settings under `assetRoot` and makes the settings
/// current, `offline` and `debug` forcing theirs on. The game never runs on broken data: false,
/// with the reason written to `err`, when the tables or the settings do not load.
bool LoadGameData(const std::filesystem::path& assetRoot, bool offline, bool debug, GameTables& tables, std::ostream& err);

/// Registers the scene chain and loads the build's first scene. False, with the reason written
/// to `err`, when that scene does not exist.
bool StartSceneChain(Engine& engine, const BuildSettings& settings, const GameSceneSetup& game, std::ostream& err);

/// Plays the opening scenes until the game scene runs, then hands `play` a driver on the game
/// that prints its dumps to `out`. Returns what `play` returns, or noGameStatus (with the
/// reason written to `err`) when the game quit first or did not arrive in time.
int RunScenario(Engine& engine, FrameLoop& loop, std::ostream& out, std::ostream& err,
                const std::function<int(Driver&)>& play);
