#pragma once
#include "tools/sim/SimOptions.h"

namespace CLI {
class App;
}

/// Adds the simulator's options to `command`: the `sim` subcommand of the game, or a program
/// of its own.
void AddSimOptions(CLI::App& command, SimOptions& options);

/// Loads the tables and plays the run, or with `players` the sweep: the table (or with `json` the
/// JSON object) on stdout, a progress bar on stderr when it is a terminal, the plot when asked
/// for. Returns the exit status: 0, 1 when the plot cannot be written or a player of a sweep
/// failed, 2 when the tables are broken.
int RunSimCommand(const SimOptions& options);

/// The simulator as a whole command line: argv[0] names the command, the rest are its options
/// (`beamora sim --hours 14 --json` passes argc - 1 and argv + 1). Returns the exit status; a
/// wrong command line prints why and gives 2.
int SimMain(int argc, const char* const* argv);
