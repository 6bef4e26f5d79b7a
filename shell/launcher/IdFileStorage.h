#pragma once
#include <optional>
#include <string>
#include <vector>

/// File work behind the device id kept in shared storage. Nothing here throws; failures come
/// back as false or none, with the reason in `error`.
namespace IdFileStorage {

/// The folder the id file lives under when the build settings name none: the user's data home
/// ($XDG_DATA_HOME when absolute, else $HOME/.local/share), so the id outlives a reinstall of
/// the game. Empty when neither is known.
std::string ExternalStorageRoot();

/// Creates `folder` with its parents when missing; `created` tells whether it was missing.
bool EnsureFolder(const std::string& folder, bool& created, std::string& error);
bool Exists(const std::string& path);
/// The file's lines, split at "\r\n", "\n" or "\r" (no trailing empty line); none when the
/// file cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
/// Replaces the file's whole content in one step (a temporary file renamed over it), so a
/// crash never leaves a half-written file.
bool WriteWhole(const std::string& path, const std::string& content, std::string& error);

}  // namespace IdFileStorage
