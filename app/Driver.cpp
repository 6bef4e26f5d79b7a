/*
 * Runs a scenario's lines in order against one target, turning the first command error into a
 * message with the line's number and a failing status.
 */
#include "app/Driver.h"

#include <fstream>

#include "engine/core/Engine.h"

int Driver::Run(const std::vector<ScriptLine>& lines, std::ostream& err) {
  for (const ScriptLine& line : lines) {
    // Checked before each line, so a quit during the previous command ends the scenario normally,
    // with status 0.
    if (target.engine.hasQuit()) break;
    const DriverCommand* command = FindDriverCommand(line.command);
    CommandError error = command ? command->run(target, line) : "unknown command \"" + line.command + "\"";
    if (error.empty()) continue;
    err << "script line " << line.number << ": \"" << line.text << "\": " << error << '\n';
    return failedLineStatus;
  }
  return 0;
}

int Driver::RunFile(const std::filesystem::path& script, std::ostream& err) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    err << "cannot read the script " << script.string() << '\n';
    return failedLineStatus;
  }
  return Run(ReadScriptLines(in), err);
}
