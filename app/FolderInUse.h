#pragma once
#include <filesystem>

struct AppOptions;

/// A start on a data folder that another Beamora holds: says so on standard error and, in a
/// window, in a message box in the player's language until the player closes it (a scenario
/// given with --script drives the box instead). Changes nothing in the folder. Returns
/// folderInUseStatus.
int RefuseFolderInUse(const AppOptions& options, const std::filesystem::path& assetRoot,
                      const std::filesystem::path& dataFolder);
