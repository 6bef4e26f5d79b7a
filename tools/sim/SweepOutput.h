#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/sim/SweepReport.h"
#include "tools/sim/SweepRows.h"

/// Reports the pacing of the players in `rows`: the table, or with `json` the JSON object, on
/// standard output, and the picture into `plot` when asked for. A sweep on one machine and a
/// merge of row files both report through here, so that the same players give the same
/// figures. False with the reason in `error` when the plot cannot be written.
bool ReportSweep(const std::vector<PlayerRow>& rows, const SweepLabel& label, bool json,
                 const std::optional<std::filesystem::path>& plot, std::string& error);
