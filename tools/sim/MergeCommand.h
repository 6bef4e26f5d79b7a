#pragma once
#include "tools/sim/SimOptions.h"

namespace CLI {
class App;
}

/// Adds `merge FILE…` to the simulator's command line and returns it.
CLI::App* AddMergeCommand(CLI::App& sim, MergeOptions& options);

/// Reads the row files and reports their players as a sweep of them all on one machine would:
/// the table (or with `json` the JSON object) on stdout, the plot when asked for. Returns the
/// exit status: 0, 1 when the plot cannot be written, 2 when the rows are refused (the message
/// names the file and line).
int RunMergeCommand(const MergeOptions& options);
