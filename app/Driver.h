#pragma once
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "app/DriverCommands.h"
#include "app/ScriptLine.h"

/// Runs scenarios: each line's command in turn, until the script ends, the game quits, or a
/// line cannot run.
class Driver {
 public:
  static constexpr int failedLineStatus = 1;

  explicit Driver(DriverTarget target) : target(std::move(target)) {}

  /// Runs the lines in order. Returns 0, or `failedLineStatus` after writing to `err` which
  /// line could not run and why.
  int Run(const std::vector<ScriptLine>& lines, std::ostream& err);
  /// Reads the scenario file and runs it; a file that cannot be read also fails.
  int RunFile(const std::filesystem::path& script, std::ostream& err);

 private:
  DriverTarget target;
};
