/*
 * Turns a command line into a simulation and its outputs. SimMain parses into option structs and
 * hands them either to the merge command or to RunSimCommand, which loads the tables once and
 * passes them to a single run or a sweep. Both of those follow the same order: play behind a
 * progress bar, clear the bar, report on stdout, summarise the game's log on stderr, then write
 * the row file. Results go to stdout and everything else to stderr, so piped output holds only the
 * table or the JSON.
 */
#include "tools/sim/SimCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fmt/format.h>
#include <iostream>
#include <string>
#include <thread>

#include "engine/resources/Resources.h"
#include "game/core/tables/TableLoader.h"
#include "tools/sim/MergeCommand.h"
#include "tools/sim/ProgressBar.h"
#include "tools/sim/RunDigests.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimRun.h"
#include "tools/sim/SimSweep.h"
#include "tools/sim/SvgPlot.h"
#include "tools/sim/SweepOutput.h"

namespace {

constexpr int kOutputFailedStatus = 1;  // the plot or the rows could not be written
constexpr int kSweepFailedStatus = 1;
// Status 2 ends the command before any player has played; status 1 comes from the playing or from
// writing its outputs.
constexpr int kBrokenDataStatus = 2;
constexpr int kUsageErrorStatus = 2;

constexpr double kMaxHours = 1000;  // six weeks of play: the shipped game is done in hours

// Messages say what is wanted and what was given, as a person would.
CLI::Validator HoursValidator() {
  // CLI11 takes an empty string from the check as acceptance and any other text as the error
  // message.
  return CLI::Validator(
      [](std::string& text) {
        double hours = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, hours);
        // The whole text must be used up, so "14h" is refused because parsing stops at the h. The
        // range test also turns away "nan", which is not above 0, and "inf", which is over the
        // maximum.
        const bool good = error == std::errc() && stop == end && hours > 0 && hours <= kMaxHours;
        if (good) return std::string();
        return fmt::format("the game time must be more than 0 and at most {:g} hours (not {})", kMaxHours, text);
      },
      "", "hours");
}

// The check runs later, during parsing, so it holds its own copy of `what`; a reference would
// point to the caller's temporary string.
CLI::Validator AtLeastOne(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) {
        int count = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, count);
        // "2.5" stops at the dot and is refused, as is a number too large for int, which
        // from_chars reports as an error.
        const bool good = error == std::errc() && stop == end && count >= 1;
        return good ? std::string() : fmt::format("{} must be a whole number, at least 1 (not {})", what, text);
      },
      "", what);
}

// hardware_concurrency may return 0 when the number of cores is unknown; that becomes one job.
int DefaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// The rows of a run are written after its report, so that a designer watching the terminal
// sees the figures even when the rows cannot be written.
int WriteRows(const std::vector<PlayerRow>& rows, const SimOptions& options) {
  // Without --rows there is nothing to write and the status is 0, so callers can return this
  // result directly.
  std::string error;
  if (options.rows && !WriteRowsFile(rows, *options.rows, error)) {
    std::cerr << "beamora sim: " << error << "\n";
    return kOutputFailedStatus;
  }
  return 0;
}

int RunSingle(const GameTables& tables, const SweepIdentity& identity, const SimOptions& options) {
  ProgressBar bar(std::cerr, ProgressBar::StderrIsTerminal());
  SimSettings settings;
  settings.hours = options.hours;
  settings.seed = options.seed;
  settings.progress = [&bar](double done, int level) { bar.Update(done, "level " + std::to_string(level)); };
  SimLogLines log;
  const SimResult result = RunSimulation(tables, settings, &log);
  // The bar is cleared before anything is printed, or the table would start on the bar's line when
  // both streams share a terminal.
  bar.Finish();
  std::cout << (options.json ? SimJson(result) + "\n" : SimTable(result)) << std::flush;
  std::cerr << SimLogSummary(log);
  std::string error;
  if (options.plot && !WriteSimPlot(result, *options.plot, error)) {
    std::cerr << "beamora sim: " << error << "\n";
    return kOutputFailedStatus;
  }
  PlayerRow row{options.seed, identity, result};
  // The row has its own copy of the result, so `result` stays whole. The samples are the history
  // for the plot, which has been drawn by now.
  row.result.samples.clear();
  return WriteRows({row}, options);
}

int RunSweepCommand(const GameTables& tables, const SweepIdentity& identity, const SimOptions& options) {
  ProgressBar bar(std::cerr, ProgressBar::StderrIsTerminal());
  SweepSettings settings;
  // Requires --players to be set; RunSimCommand comes here only in that case.
  settings.players = *options.players;
  settings.firstSeed = options.seed;
  settings.identity = identity;
  // More jobs than players would have nothing to do: 3 players on 8 cores run as 3 jobs, and the
  // label reports 3.
  settings.jobs = std::min(options.jobs.value_or(DefaultJobs()), settings.players);
  // The callback refers to the very settings that hold it, and to the bar, so it must not be
  // called after this function returns or through a copy that outlives them.
  settings.progress = [&bar, &settings](int finished) {
    // The cast keeps the division from being done in whole numbers, where 3 of 8 players would
    // show as 0 instead of 0.375.
    bar.Update(static_cast<double>(finished) / settings.players,
               std::to_string(finished) + " of " + std::to_string(settings.players) + " players");
  };
  std::cout << std::flush;  // nothing buffered is copied into the players' processes
  SweepResult sweep;
  std::string error;
  const bool played = RunSweep(tables, settings, sweep, error);
  bar.Finish();
  if (!played) {
    std::cerr << "beamora sim: " << error << "\n";
    return kSweepFailedStatus;
  }
  // The range includes both ends, hence the minus one: first seed 5 with 3 players gives 5, 6 and
  // 7.
  const uint64_t lastSeed = settings.firstSeed + static_cast<uint64_t>(settings.players) - 1;
  const SweepLabel label{settings.firstSeed, lastSeed, options.hours, settings.jobs, sweep.wallSeconds};
  const bool reported = ReportSweep(sweep.rows, label, options.json, options.plot, error);
  // The log summary is printed even when the report failed, ahead of the error, so the reason for
  // the exit status comes last.
  std::cerr << SimLogSummary(sweep.log);
  if (!reported) {
    std::cerr << "beamora sim: " << error << "\n";
    return kOutputFailedStatus;
  }
  return WriteRows(sweep.rows, options);
}

}  // namespace

// The options are bound by reference: parsing writes into `options`, which must therefore live at
// least until the parse is over. The default strings are only text for the help; the defaults
// themselves are the struct's initial values.
void AddSimOptions(CLI::App& command, SimOptions& options) {
  command.add_option("--strategy", options.strategy, "How the simulated player decides")
      ->check(CLI::IsMember({"greedy"}))
      ->default_str(options.strategy);
  command.add_option("--hours", options.hours, "Game time to play, in hours (the run ends once the game is completed)")
      ->check(HoursValidator())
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
  // Kept so that --jobs can name it as a requirement: --jobs without --players is refused while
  // parsing.
  CLI::Option* players =
      command
          .add_option("--players", options.players,
                      "Play N players, one seed each, and print the pacing table: per level the median time "
                      "reached with the 10th-90th percentile, minutes on the level and gold per second")
          ->check(AtLeastOne("players"))
          ->type_name("N");
  command.add_option("--jobs", options.jobs, "Players of --players played at once (default: the number of cores)")
      ->check(AtLeastOne("jobs"))
      ->needs(players)
      ->type_name("J");
  command.add_option("--rows", options.rows,
                     "Write one JSON line per player into FILE.jsonl (seed, tables' and build's digests, each "
                     "level's time and gold per second), for beamora sim merge; the file appears only when complete")
      ->type_name("FILE.jsonl");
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
  // Digesting the executable reads it whole: only rows need it.
  const SweepIdentity identity{options.strategy, options.hours, options.rows ? TablesDigest(assets) : "",
                               options.rows ? ExecutableDigest() : ""};
  // The presence of --players decides, not its value: --players 1 is still a sweep and prints the
  // pacing table.
  return options.players ? RunSweepCommand(tables, identity, options) : RunSingle(tables, identity, options);
}

int SimMain(int argc, const char* const* argv) {
  CLI::App command{"Plays the game headless with a simulated player from an empty store and reports when each "
                   "level was reached and the gold per second on it.",
                   "beamora sim"};
  SimOptions options;
  AddSimOptions(command, options);
  MergeOptions mergeOptions;
  CLI::App* merge = AddMergeCommand(command, mergeOptions);
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& parseError) {
    // exit prints the help or the error message and returns 0 for a help request. CLI11 has a
    // separate code for each kind of error; they are all folded into the one usage status.
    const int status = command.exit(parseError);
    return status == 0 ? 0 : kUsageErrorStatus;
  }
  // The subcommand is optional: without the word merge the same command line plays a simulation.
  return merge->parsed() ? RunMergeCommand(mergeOptions) : RunSimCommand(options);
}
