/*
 * Turns argv into an AppOptions, or into an exit status when there is nothing to run.
 * ParseCommandLine builds a CLI11 app whose options write straight into a local AppOptions, and
 * the validators run during the parse, before the callbacks that store a seed or a window size.
 * Those two values go through the same reader twice, once to judge the text and once to keep the
 * result. The scenario part of the help is built from the table behind DriverCommands, so a
 * command added there shows up here.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>

#include "app/DriverCommands.h"

namespace {

constexpr int usageErrorStatus = 2;

// A seed is a whole number from 0 to 2^64 - 1, written in decimal.
std::optional<uint64_t> ReadSeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, seed);
  // from_chars stops at the first character it cannot use, so the comparison with `end` is what
  // rejects `12x`. An empty text, a leading `+` or `-` and a value past 64 bits come back as
  // errors.
  if (error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

// A window size is WIDTHxHEIGHT in points, each from 64 to 8192.
std::optional<std::pair<int, int>> ReadWindowSize(const std::string& text) {
  const size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  int width = 0, height = 0;
  const char* end = text.data() + text.size();
  auto [widthStop, widthError] = std::from_chars(text.data(), text.data() + cross, width);
  auto [heightStop, heightError] = std::from_chars(text.data() + cross + 1, end, height);
  // `540x960` splits at index 3 into `540` and `960`, and both halves must be used up. `x960`
  // fails on its empty width, and `100x200x3` fails because the height stops at the second `x`.
  if (widthError != std::errc() || heightError != std::errc() || widthStop != text.data() + cross || heightStop != end)
    return std::nullopt;
  if (width < 64 || height < 64 || width > 8192 || height > 8192) return std::nullopt;
  return std::pair{width, height};
}

// CLI11 takes an empty string from a validator as acceptance and other text as the error to show.
// The empty description keeps the help entry down to the name set with type_name.
CLI::Validator WindowSizeValidator() {
  return CLI::Validator(
      [](std::string& text) {
        return ReadWindowSize(text) ? std::string() : "not a window size WIDTHxHEIGHT (64 to 8192 each): " + text;
      },
      "", "size");
}

// Ten years: bots and clocks stay in sensible dates however long the app seems closed.
constexpr int64_t kMaxClockOffsetMs = 10LL * 365 * 24 * 3600 * 1000;

CLI::Validator ClockOffsetValidator() {
  return CLI::Validator(
      [](std::string& text) {
        int64_t offset = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, offset);
        // The limit works out at 315,360,000,000 ms. Zero is accepted and leaves the clock where
        // it is.
        const bool good = error == std::errc() && stop == end && offset >= 0 && offset <= kMaxClockOffsetMs;
        return good ? std::string()
                    : "the offset must be a whole number of milliseconds from 0 to " + std::to_string(kMaxClockOffsetMs) +
                          " (ten years), not " + text;
      },
      "", "milliseconds");
}

CLI::Validator SeedValidator() {
  return CLI::Validator(
      [](std::string& text) { return ReadSeed(text) ? std::string() : "not a whole number from 0 to 2^64-1: " + text; },
      "", "seed");
}

// The options of a game run. Subcommands (such as a balance simulator) are added to the root
// app beside these and get their own option sets.
void AddGameOptions(CLI::App& app, AppOptions& options) {
  app.add_flag("--headless", options.headless, "Run without a window, stepping frames as fast as the CPU allows");
  app.add_option("--script", options.script, "Run the scenario in FILE: one command a line, '#' starts a comment")
      ->check(CLI::Validator(CLI::ExistingFile).description(""))
      ->type_name("FILE");
  app.add_option("--data-dir", options.dataDir,
                 "Keep the preference store (saved progress) in DIR; a folder another Beamora is using gives "
                 "exit status 4")
      ->type_name("DIR");
  // The check has to stay with the callback, which stores whatever ReadSeed returns: without it a
  // bad seed would leave `seed` empty and the run would go on as if none had been given. --window
  // depends on its validator in the same way.
  app.add_option_function<std::string>(
         "--seed", [&options](const std::string& text) { options.seed = ReadSeed(text); },
         "Seed random draws with N, so a run can be repeated")
      ->check(SeedValidator())
      ->type_name("N");
  app.add_option_function<std::string>(
         "--window", [&options](const std::string& text) { options.windowSize = ReadWindowSize(text); },
         "Open the window at WIDTHxHEIGHT points instead of 540x960")
      ->check(WindowSizeValidator())
      ->type_name("WxH");
  app.add_option("--assets", options.assets, "Load tables, texts and sprites from DIR instead of the shipped assets")
      ->type_name("DIR");
  app.add_flag("--debug", options.debug, "Write debug lines to the log");
  app.add_flag("--offline", options.offline, "Act as if the device had no network connection");
  app.add_option("--clock-offset", options.clockOffsetMs,
                 "Start with the device clock moved forward by MS milliseconds, as if the app had been "
                 "closed that long")
      ->check(ClockOffsetValidator())
      ->type_name("MS");
}

std::string ScenarioHelp() {
  std::string help = "Scenario commands (--script): ";
  for (const DriverCommand& command : DriverCommands()) {
    // Comparing addresses puts a comma before all usages but the first; this works because
    // DriverCommands returns a span over the same array at each call.
    if (&command != DriverCommands().data()) help += ", ";
    help += command.usage;
  }
  return help + ". wait advances whole frames of 1/30 s; a part of a frame counts as a whole one. "
                "A line that cannot run stops the scenario with exit status 1.\n"
                "Balance simulator: beamora sim [--strategy greedy] [--hours H] [--seed N] [--json] "
                "[--plot FILE.svg] [--players N [--jobs J]] [--rows FILE.jsonl]; beamora sim merge FILE.jsonl... "
                "(see beamora sim --help).\n"
                "Saved progress: beamora save export [FILE] | import FILE | backups | restore N [--data-dir DIR] "
                "(see beamora save --help).";
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app{"Beamora: beams, props and gold. Runs the game; with --script, runs a scenario.", "beamora"};
  AppOptions options;
  AddGameOptions(app, options);
  app.footer(ScenarioHelp());
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as an exception. exit prints the help or the reason and
    // returns 0 for help; its other codes are folded into the one usage status.
    const int status = app.exit(error);
    return CommandLine{std::nullopt, status == 0 ? 0 : usageErrorStatus};
  }
  return CommandLine{options, 0};
}
