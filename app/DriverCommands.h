#pragma once
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/ScriptLine.h"

class Engine;
class FrameLoop;

/// What a scenario's commands act on.
struct DriverTarget {
  Engine& engine;
  FrameLoop& loop;
  std::function<std::string()> dump;  ///< the game state as one line of JSON
  std::ostream& out;                  ///< where dumps are printed
};

/// Why a command could not run; empty when it ran.
using CommandError = std::string;

/// One scenario command: its name, how it is written, and what it does.
struct DriverCommand {
  std::string_view name;
  std::string_view usage;
  CommandError (*run)(DriverTarget& target, const ScriptLine& line);
};

/// Every command a scenario may use.
std::span<const DriverCommand> DriverCommands();
/// The command of that name, or none.
const DriverCommand* FindDriverCommand(std::string_view name);
