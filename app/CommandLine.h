#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

/// What the game was asked to do on its command line.
struct AppOptions {
  bool headless = false;                        ///< no window, frames as fast as the CPU allows
  std::optional<std::filesystem::path> script;  ///< scenario to run, one command a line
  std::optional<std::filesystem::path> dataDir; ///< folder of the preference store
  std::optional<uint64_t> seed;                 ///< fixes random draws
  std::optional<std::filesystem::path> assets;  ///< asset folder in place of the shipped one
  bool debug = false;                           ///< debug log lines on
  bool offline = false;                         ///< network reachability forced off
  int64_t clockOffsetMs = 0;                    ///< device clock moved forward by this much at start
  std::optional<std::pair<int, int>> windowSize; ///< window width and height in points
};

/// The outcome of reading the command line: either options to run with, or an exit status
/// (help was shown, or the line was wrong and the reason has been printed).
struct CommandLine {
  std::optional<AppOptions> run;
  int exitStatus = 0;
};

/// Reads argv. Usage errors print their reason and give exit status 2.
CommandLine ParseCommandLine(int argc, const char* const* argv);
