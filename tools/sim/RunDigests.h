#pragma once
#include <string>

class Resources;

/// SHA-1 of the table files the game reads from `assets` (names and contents, in the order the
/// game reads them): players with the same digest played the same tables.
std::string TablesDigest(const Resources& assets);

/// SHA-1 of the running executable: players with the same digest were played by the same build.
/// Empty, with a log line, when the executable cannot be read.
std::string ExecutableDigest();
