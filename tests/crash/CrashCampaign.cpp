// Kills the real game with SIGKILL at random moments while it plays (start-up with its backup
// rotation, purchases, drags, commits and waits), restarts it on the same data folder and
// checks what the store kept:
// - the store opens without being moved aside and without a word of damage;
// - no gold spent without its prop: the props on the board and in the tray add up (a prop of
//   level L is 2^(L-1) purchases, as merging keeps that sum) to the purchases the file counts;
// - nothing bought goes back: the file counts at least the purchases of the last state the
//   game printed, a few frames after the step (a dump waits until the store has written);
// - the gold is no older than a second: with no purchase after it, the file holds at least
//   the gold the game printed more than a second of game time before its last print.
// Every tenth run begins on an empty folder, so that the very first start is killed too.
// Every third run starts a second game on the folder at a random moment of the play: while the
// first holds the folder it must end with status 4 and change nothing, which the checks above
// see. Every tenth run (the fifth of each ten) deletes the store file mid-play: the game must
// write everything to a new file, so the checks hold as if nothing had happened.
// scripts/test runs 30 runs through ctest; longer campaigns take --runs N.
//
// crash_campaign [--runs N] [--seed S] [--exe PATH] [--keep]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "game/core/BigNumber.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int cyclesPerRun = 24;
constexpr int freshFolderEvery = 10;
constexpr int secondGameEvery = 3;
constexpr int deleteFileEvery = 10;  // at the fifth run of each ten
constexpr double lowGold = 150;
constexpr double topUpGold = 900;  // below a thousand the text has hundredths: a second's earnings show
constexpr auto checkTimeout = std::chrono::seconds(120);

struct Options {
  int runs = 30;
  unsigned seed = 1;
  fs::path exe = BEAMORA_EXE;
  bool keep = false;  ///< leave the work folder for a person to look at
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) options.runs = std::stoi(argv[++i]);
    else if (arg == "--seed" && hasValue) options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
    else if (arg == "--exe" && hasValue) options.exe = argv[++i];
    else if (arg == "--keep") options.keep = true;
    else return std::nullopt;
  }
  if (options.runs < 1) return std::nullopt;
  return options;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The complete JSON lines of a game's output, in order: a killed run may end in half a line.
std::vector<Json> Dumps(const std::string& out) {
  std::vector<Json> dumps;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with('{') || lines.eof()) continue;
    Json dump = Json::parse(line, nullptr, false);
    if (!dump.is_discarded()) dumps.push_back(std::move(dump));
  }
  return dumps;
}

pid_t Spawn(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

/// The exit status, or -1 when the run did not start or did not exit by itself within `timeout`.
int WaitFor(pid_t pid, std::chrono::steady_clock::duration timeout) {
  if (pid <= 0) return -1;
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// Waits until the run has printed `count` complete lines or has ended.
void WaitForDumps(pid_t pid, const fs::path& out, size_t count) {
  const auto end = std::chrono::steady_clock::now() + checkTimeout;
  std::ifstream in(out, std::ios::binary);
  size_t lines = 0;
  std::string chunk(1 << 16, '\0');
  while (count > 0 && std::chrono::steady_clock::now() < end) {
    in.clear();
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
      lines += static_cast<size_t>(std::count(chunk.begin(), chunk.begin() + in.gcount(), '\n'));
      if (in.eof()) break;
    }
    if (lines >= count) return;
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

BigNumber Amount(const Json& text) {
  BigNumber value;
  BigNumber::TryParse(text.get<std::string>(), value);
  return value;
}

// An amount as a restart shows it once stored: reading the text form back drops a little in
// the last digit, as the game always did.
BigNumber Reloaded(const Json& text) {
  BigNumber value;
  BigNumber::TryParse(Amount(text).ToText(), value);
  return value;
}

int Purchases(const Json& dump) { return dump.at("levels").at("newProp").get<int>() - 1; }

// What the props of both rows are worth in purchases.
int PurchasesOnBoard(const Json& dump) {
  int sum = 0;
  for (const char* row : {"top", "bottom"}) {
    for (const auto& [slot, prop] : dump.at(row).items()) sum += 1 << (prop.at("level").get<int>() - 1);
  }
  return sum;
}

// One line of the play script, with the game time its waits add (drags take some more).
struct PlayLine {
  std::string text;
  double waits = 0;
};

// Purchases, drags and waits planned from the state the run starts from. Purchases only fill
// empty tray slots, so drags from slots full at the start and onto board slots empty at the
// start stay possible all along.
std::vector<PlayLine> PlayScript(const Json& start, std::mt19937& random) {
  std::vector<int> trayFull, boardEmpty, boardFull;
  for (const auto& [slot, prop] : start.at("bottom").items()) trayFull.push_back(std::stoi(slot));
  for (int slot = 0; slot < 25; ++slot) {
    if (start.at("top").contains(std::to_string(slot))) boardFull.push_back(slot);
    else boardEmpty.push_back(slot);
  }
  std::shuffle(boardEmpty.begin(), boardEmpty.end(), random);
  std::vector<PlayLine> lines;
  const PlayLine step{"wait 0.1", 0.1}, dump{"dump"}, pause{"wait 0.3", 0.3};
  for (int cycle = 0; cycle < cyclesPerRun; ++cycle) {
    lines.push_back({"click newPropBtn"});
    lines.push_back(step);
    lines.push_back(dump);
    std::string drag;
    if (!trayFull.empty() && !boardEmpty.empty()) {
      drag = "drag bottom:" + std::to_string(trayFull.back()) + " top:" + std::to_string(boardEmpty.back());
      boardFull.push_back(boardEmpty.back());
      trayFull.pop_back();
      boardEmpty.pop_back();
    } else if (boardFull.size() >= 2) {
      // Onto another board prop: a merge when they match, else a swap. The target stays full;
      // the dragged one's slot may have emptied by merging, so it is counted on no more.
      std::shuffle(boardFull.begin(), boardFull.end(), random);
      drag = "drag top:" + std::to_string(boardFull[0]) + " top:" + std::to_string(boardFull[1]);
      boardFull.erase(boardFull.begin());
    }
    if (!drag.empty()) {
      lines.push_back({drag});
      lines.push_back(step);
      lines.push_back(dump);
    }
    // Two seconds of earning with nothing but the tick to save the gold, printed often.
    for (int i = 0; i < 7; ++i) {
      lines.push_back(pause);
      lines.push_back(dump);
    }
  }
  return lines;
}

struct RunReport {
  std::vector<std::string> faults;
  bool killed = false;         ///< the kill came before the script ended
  bool killedAtStart = false;  ///< before the game printed anything
  bool secondGame = false;     ///< a second game started while the first ran
  bool secondRefused = false;  ///< and ended with status 4
  bool deleted = false;        ///< the store file was deleted while the game ran
  bool deletedLate = false;    ///< deleted as the game ended: its store may have closed before
};

bool Running(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// The complete lines a run has printed so far.
size_t LinesIn(const fs::path& out) {
  const std::string text = ReadFile(out);
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

/// The state the game printed before the kill that the store must keep, checked against the
/// state a restart shows. `playedAt` holds the least game time at which each was printed.
void CheckRestart(const std::vector<Json>& printed, const std::vector<double>& playedAt, const Json& restarted,
                  RunReport& report) {
  const int purchases = Purchases(restarted);
  if (PurchasesOnBoard(restarted) != purchases) {
    report.faults.push_back("the file counts " + std::to_string(purchases) + " purchases but the rows hold " +
                            std::to_string(PurchasesOnBoard(restarted)));
  }
  if (printed.empty()) return;
  if (purchases < Purchases(printed.back())) {
    report.faults.push_back("a purchase went back: " + std::to_string(Purchases(printed.back())) + " printed, " +
                            std::to_string(purchases) + " kept");
  }
  // The newest state printed more than a second (and a frame) before the last one: a tick
  // has saved since. With no purchase after it, the gold kept is at least its gold.
  for (size_t i = printed.size(); i-- > 0;) {
    if (playedAt.back() - playedAt[i] < 1.05) continue;
    if (purchases == Purchases(printed[i]) && Amount(restarted.at("gold")) < Reloaded(printed[i].at("gold"))) {
      report.faults.push_back("the gold is older than a second: " + restarted.at("gold").get<std::string>() +
                              " kept, " + printed[i].at("gold").get<std::string>() + " printed before");
    }
    break;
  }
}

class Campaign {
 public:
  Campaign(Options options, fs::path work) : options(std::move(options)), work(std::move(work)) {}

  /// The starting state of the folder: a restart that only prints it.
  std::optional<Json> Restart(RunReport& report, bool fileMayBeMissing = false) {
    const fs::path out = work / "check.out", err = work / "check.err";
    const pid_t pid = Spawn({options.exe.string(), "--headless", "--data-dir", data.string(), "--seed", "1",
                             "--script", (work / "check.txt").string()},
                            out, err);
    const int status = WaitFor(pid, checkTimeout);
    const std::string log = ReadFile(err);
    for (const char* word : {"damaged", "cannot be saved", "neither written", "is missing"}) {
      if (fileMayBeMissing && std::string_view(word) == "is missing") continue;
      if (log.find(word) != std::string::npos) report.faults.push_back("the restart says \"" + std::string(word) + "\":\n" + log);
    }
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        report.faults.push_back("moved aside: " + entry.path().filename().string());
      }
    }
    const std::vector<Json> dumps = Dumps(ReadFile(out));
    if (status != 0 || dumps.size() != 1) {
      report.faults.push_back("the restart ended with status " + std::to_string(status) + ":\n" + log);
      return std::nullopt;
    }
    return dumps.front();
  }

  // Early on the beams earn too little to buy often; between runs, while no game runs, the
  // gold is raised so that the runs keep buying.
  void TopUpGold() {
    if (Amount(state->at("gold")) >= BigNumber(lowGold)) return;
    PrefsStore::OpenInFolder(data)->SetString("goldCount", BigNumber(topUpGold).ToText());
  }

  RunReport Run(int number, std::mt19937& random) {
    RunReport report;
    if (number % freshFolderEvery == 1) {
      fs::remove_all(data);
      state = std::nullopt;
    }
    if (!state) {
      // A first start with nothing in the folder: the plan starts from an empty board.
      state = Json{{"top", Json::object()}, {"bottom", Json::object()}};
    }
    const std::vector<PlayLine> lines = PlayScript(*state, random);
    std::ofstream script(work / "play.txt", std::ios::trunc);
    std::vector<double> playedAt;  // per dump line
    double played = 0;
    for (const PlayLine& line : lines) {
      script << line.text << '\n';
      played += line.waits;
      if (line.text == "dump") playedAt.push_back(played);
    }
    script.close();

    // A third of the kills fall in the first milliseconds: opening, checking and backing up
    // the store, and on a fresh folder creating it. The rest come a moment after a random
    // number of printed states, so that they spread over the play however fast it runs.
    using std::chrono::microseconds;
    const bool deletes = number % deleteFileEvery == deleteFileEvery / 2;
    // A deletion comes during the play, with a state printed after it.
    const bool early = !deletes && std::uniform_int_distribution<int>(0, 2)(random) == 0;
    const microseconds delay(std::uniform_int_distribution<int64_t>(0, early ? 8'000 : 3'000)(random));
    const size_t lastDump = deletes ? playedAt.size() - 2 : playedAt.size();
    const size_t dumpsBefore = early ? 0 : std::uniform_int_distribution<size_t>(1, lastDump)(random);
    const fs::path out = work / "play.out", err = work / "play.err";
    const pid_t pid = Spawn({options.exe.string(), "--headless", "--data-dir", data.string(), "--seed",
                             std::to_string(number), "--script", (work / "play.txt").string()},
                            out, err);
    if (pid <= 0) {
      report.faults.push_back("the game cannot be started: " + options.exe.string());
      return report;
    }
    WaitForDumps(pid, out, dumpsBefore);
    std::this_thread::sleep_for(delay);
    if (number % secondGameEvery == 0 && Running(pid)) StartSecondGame(pid, out, report);
    if (deletes && Running(pid)) DeleteStoreFile(pid, out, random, report);
    int status = 0;
    report.killed = waitpid(pid, &status, WNOHANG) == 0;
    if (report.killed) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    } else {
      // The plan must fit the board: a script that stops early plays less than it should. A
      // second game started at the same moment may have taken the folder first.
      const bool keptOut = report.secondGame && !report.secondRefused && WIFEXITED(status) && WEXITSTATUS(status) == 4;
      if (!keptOut && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        report.faults.push_back("the play stopped:\n" + ReadFile(err));
      }
    }
    const std::vector<Json> printed = Dumps(ReadFile(out));
    report.killedAtStart = report.killed && printed.empty();
    playedAt.resize(printed.size());

    // A store closed before the deletion leaves its backups, which the restart restores.
    std::optional<Json> restarted = Restart(report, report.deletedLate);
    if (!restarted) return report;
    if (!report.deletedLate) CheckRestart(printed, playedAt, *restarted, report);
    state = restarted;
    TopUpGold();
    return report;
  }

 private:
  // Another game on the same folder, buying as soon as it can; the first must keep it out once
  // it holds the folder (it printed a state), and at the very start one of the two plays.
  void StartSecondGame(pid_t first, const fs::path& firstOut, RunReport& report) {
    report.secondGame = true;
    const bool firstHolds = LinesIn(firstOut) > 0;
    const fs::path err = work / "second.err";
    const pid_t second = Spawn({options.exe.string(), "--headless", "--data-dir", data.string(), "--seed", "2",
                                "--script", (work / "second.txt").string()},
                               work / "second.out", err);
    const int status = WaitFor(second, checkTimeout);
    report.secondRefused = status == 4;
    // Only while the first held the folder from before the second began until after it ended
    // must the second have been refused; otherwise it may have played before or after it.
    if (firstHolds && Running(first) && status != 4) {
      report.faults.push_back("a second game on the held folder ended with status " + std::to_string(status) +
                              ":\n" + ReadFile(err));
    } else if (status == 4 && ReadFile(err).find("another Beamora is using") == std::string::npos) {
      report.faults.push_back("a refused second game did not say why:\n" + ReadFile(err));
    }
  }

  // The file (and what SQLite keeps beside it) taken away while the game plays. The second
  // state printed after that comes from a dump that began after it, and a dump waits for the
  // disk: by then the game has written everything to a new file. A game that prints no two
  // states more may have closed its store before the deletion, as if no game ran.
  void DeleteStoreFile(pid_t pid, const fs::path& out, std::mt19937& random, RunReport& report) {
    for (const char* side : {"", "-wal", "-shm"}) fs::remove(data / (std::string(PrefsStore::fileName) + side));
    const size_t printedBefore = LinesIn(out);
    WaitForDumps(pid, out, printedBefore + 2);
    report.deleted = LinesIn(out) >= printedBefore + 2;
    report.deletedLate = !report.deleted;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3'000)(random)));
  }

  Options options;
  fs::path work;
  fs::path data = work / "data";
  std::optional<Json> state;  ///< what the last restart showed
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: crash_campaign [--runs N] [--seed S] [--exe PATH] [--keep]\n";
    return 2;
  }
  const fs::path work = fs::temp_directory_path() / ("beamora-crash-" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  std::ofstream(work / "check.txt") << "dump\n";
  std::ofstream(work / "second.txt") << "click newPropBtn\nwait 0.2\nclick newPropBtn\nwait 1.2\nquit\n";
  Campaign campaign(*options, work);
  std::mt19937 random(options->seed);

  int killed = 0, killedAtStart = 0, faultyRuns = 0, secondGames = 0, secondRefused = 0, deleted = 0, deletedLate = 0;
  for (int run = 1; run <= options->runs; ++run) {
    const RunReport report = campaign.Run(run, random);
    killed += report.killed;
    killedAtStart += report.killedAtStart;
    secondGames += report.secondGame;
    secondRefused += report.secondRefused;
    deleted += report.deleted;
    deletedLate += report.deletedLate;
    if (report.faults.empty()) continue;
    ++faultyRuns;
    for (const std::string& fault : report.faults) std::cerr << "run " << run << ": " << fault << '\n';
  }
  std::cout << options->runs << " runs: " << killed << " killed (" << killedAtStart
            << " before the game printed anything), " << secondGames << " with a second game (" << secondRefused
            << " refused), " << deleted << " with the file deleted mid-play (" << deletedLate
            << " more as the game ended), " << faultyRuns << " with faults\n";
  if (!options->keep) fs::remove_all(work);
  else std::cout << "work folder: " << work.string() << '\n';
  return faultyRuns == 0 ? 0 : 1;
}
