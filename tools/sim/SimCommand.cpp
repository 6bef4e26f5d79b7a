/*
 * Turns a command line into one simulated run or a sweep of many players. SimMain parses into
 * SimOptions, and RunSimCommand loads the game tables once and hands them to the runner for the
 * chosen mode. Both runners keep the same order: play with a bar on stderr, clear the bar, print
 * the report to stdout, print the log summary to stderr, then write the plot. The bar, summary and
 * error messages stay off stdout, so a JSON report can be piped on.
 */
#include "tools/sim/SimCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <thread>

#include "engine/resources/Resources.h"
#include "game/core/tables/TableLoader.h"
#include "tools/sim/ProgressBar.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimRun.h"
#include "tools/sim/SimSweep.h"
#include "tools/sim/SvgParts.h"
#include "tools/sim/SvgPlot.h"
#include "tools/sim/SweepPlot.h"
#include "tools/sim/SweepReport.h"

namespace {

constexpr int kPlotFailedStatus = 1;
constexpr int kSweepFailedStatus = 1;
constexpr int kBrokenDataStatus = 2;
constexpr int kUsageErrorStatus = 2;

// An empty string tells CLI11 the value is valid; other text is the error shown. The whole
// argument must be consumed, so "14h" fails because parsing stops at the h, and "inf", which
// from_chars accepts, fails the finite check.
CLI::Validator PositiveHours() {
  return CLI::Validator(
      [](std::string& text) {
        double hours = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, hours);
        const bool good = error == std::errc() && stop == end && std::isfinite(hours) && hours > 0;
        return good ? std::string() : "not a positive number of hours: " + text;
      },
      "", "hours");
}

// hardware_concurrency may return 0 when the count is unknown, hence the minimum of one job.
int DefaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

int RunSingle(const GameTables& tables, const SimOptions& options) {
  ProgressBar bar(std::cerr, ProgressBar::StderrIsTerminal());
  SimSettings settings;
  settings.hours = options.hours;
  settings.seed = options.seed;
  settings.progress = [&bar](double done, int level) { bar.Update(done, "level " + std::to_string(level)); };
  SimLogLines log;
  const SimResult result = RunSimulation(tables, settings, &log);
  // Clears the bar before the report is printed; left to the destructor, the clearing would come
  // after the table on a shared terminal.
  bar.Finish();
  std::cout << (options.json ? SimJson(result) + "\n" : SimTable(result)) << std::flush;
  std::cerr << SimLogSummary(log);
  std::string error;
  // The plot comes last, so a failed write changes the exit status but the report is already out.
  if (options.plot && !WriteSimPlot(result, *options.plot, error)) {
    std::cerr << "beamora sim: " << error << "\n";
    return kPlotFailedStatus;
  }
  return 0;
}

int RunSweepCommand(const GameTables& tables, const SimOptions& options) {
  ProgressBar bar(std::cerr, ProgressBar::StderrIsTerminal());
  SweepSettings settings;
  settings.players = *options.players;
  settings.firstSeed = options.seed;
  settings.hours = options.hours;
  // More jobs than players would have nothing to play: 3 players on 8 cores give 3 jobs. The label
  // below reports this capped number.
  settings.jobs = std::min(options.jobs.value_or(DefaultJobs()), settings.players);
  // The callback refers to the local bar and settings, so it must not be called after this
  // function returns. The cast avoids integer division, which would show 0 until the last player
  // finished.
  settings.progress = [&bar, &settings](int finished) {
    bar.Update(static_cast<double>(finished) / settings.players,
               std::to_string(finished) + " of " + std::to_string(settings.players) + " players");
  };
  std::cout << std::flush;  // nothing buffered is copied into the players' processes
  SweepResult sweep;
  std::string error;
  const bool played = RunSweep(tables, settings, sweep, error);
  bar.Finish();
  // A failed sweep ends here with no report, even if some players had finished.
  if (!played) {
    std::cerr << "beamora sim: " << error << "\n";
    return kSweepFailedStatus;
  }
  const SweepStats stats = SummariseSweep(sweep.runs);
  const SweepLabel label{settings.firstSeed, settings.hours, settings.jobs, sweep.wallSeconds};
  std::cout << (options.json ? SweepJson(stats, label) + "\n" : SweepTable(stats, label)) << std::flush;
  std::cerr << SimLogSummary(sweep.log);
  if (options.plot && !svg::WriteFile(SweepPlotSvg(sweep.runs, settings.hours), *options.plot, error)) {
    std::cerr << "beamora sim: " << error << "\n";
    return kPlotFailedStatus;
  }
  return 0;
}

}  // namespace

// CLI11 keeps references to the fields of `options` and fills them during parsing, so the object
// must outlive the parse. The default_str texts only serve the help; an option not given keeps its
// initial value from SimOptions.
void AddSimOptions(CLI::App& command, SimOptions& options) {
  command.add_option("--strategy", options.strategy, "How the simulated player decides")
      ->check(CLI::IsMember({"greedy"}))
      ->default_str(options.strategy);
  command.add_option("--hours", options.hours, "Game time to play, in hours (the run ends once the game is completed)")
      ->check(PositiveHours())
      ->default_str(std::to_string(static_cast<int>(options.hours)))
      ->type_name("H");
  command.add_option("--seed", options.seed,
                     "Seed of every random draw; the same seed gives the same run (with --players, the first seed)")
      ->default_str(std::to_string(options.seed))
      ->type_name("N");
  command.add_flag("--json", options.json, "Print one JSON object instead of the table");
  command.add_option("--plot", options.plot,
                     "Draw the level and the gold per second over game time into FILE.svg (with --players, the "
                     "median level and its 10th-90th percentile band)")
      ->type_name("FILE.svg");
  CLI::Option* players =
      command
          .add_option("--players", options.players,
                      "Play N players, one seed each, and print the pacing table: per level the median time "
                      "reached with the 10th-90th percentile, minutes on the level and gold per second")
          ->check(CLI::PositiveNumber)
          ->type_name("N");
  // Giving --jobs without --players is a usage error rather than being ignored.
  command.add_option("--jobs", options.jobs, "Players of --players played at once (default: the number of cores)")
      ->check(CLI::PositiveNumber)
      ->needs(players)
      ->type_name("J");
  command.add_option("--assets", options.assets, "Read the tables from DIR instead of the shipped assets")
      ->type_name("DIR");
}

int RunSimCommand(const SimOptions& options) {
  const Resources assets(options.assets.value_or(Resources::DefaultRoot()));
  GameTables tables;
  std::string error;
  if (!LoadGameTables(assets, tables, error)) {
    std::cerr << "beamora sim: cannot start: " << error << " (assets in " << assets.root().string() << ")\n";
    return kBrokenDataStatus;
  }
  // The presence of --players picks the mode, not its value: a count of 1 still gives a sweep with
  // its pacing table.
  return options.players ? RunSweepCommand(tables, options) : RunSingle(tables, options);
}

int SimMain(int argc, const char* const* argv) {
  CLI::App command{"Plays the game headless with a simulated player from an empty store and reports when each "
                   "level was reached and the gold per second on it.",
                   "beamora sim"};
  SimOptions options;
  AddSimOptions(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& parseError) {
    // CLI11 also throws for --help, where exit prints the help and returns 0. Its various nonzero
    // codes for real mistakes are folded into one status.
    const int status = command.exit(parseError);
    return status == 0 ? 0 : kUsageErrorStatus;
  }
  return RunSimCommand(options);
}
