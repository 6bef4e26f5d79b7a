/*
 * Plays each seed in a forked child and gathers the results in a parent that polls the children's
 * pipes, so nothing needs a lock. The parent keeps the allowed number of children going and
 * collects their text as it arrives. Once a pipe has closed, the child is waited for, its text
 * decoded and its row stored at its seed's place. EncodeRun and DecodeRun fix the format of that
 * text and must change together. The first failure ends the sweep, and the children still running
 * are killed and reaped.
 */
#include "tools/sim/SimSweep.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

namespace {

constexpr int kChildFailedStatus = 1;

// The child's row, then on a line of its own the log lines it counted, as JSON.
std::string EncodeRun(const PlayerRow& row, const SimLogLines& log) {
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& [line, count] : log) lines.push_back({line, count});
  return RowLine(row) + "\n" + lines.dump();
}

// Undoes EncodeRun. The row's JSON is dumped without indentation and holds no raw line break, so
// the first one is the divider. Text cut short fails, as either the divider is absent or the
// second part does not parse.
bool DecodeRun(const std::string& text, PlayerRow& row, SimLogLines& log) {
  const size_t lineEnd = text.find('\n');
  std::string error;
  if (lineEnd == std::string::npos || !ReadRowLine(std::string_view(text).substr(0, lineEnd), row, error)) return false;
  const nlohmann::json lines = nlohmann::json::parse(text.substr(lineEnd + 1), nullptr, false);
  if (!lines.is_array()) return false;
  try {
    for (const auto& line : lines) log.emplace_back(line.at(0).get<std::string>(), line.at(1).get<int>());
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// A player's run in its own process: plays, writes the result and leaves without running the
// parent's exit handlers or flushing the parent's buffered output a second time.
[[noreturn]] void PlayInChild(const GameTables& tables, const SweepSettings& settings, uint64_t seed, int fd) {
  SimSettings run;
  run.hours = settings.identity.hours;
  run.seed = seed;
  SimLogLines log;
  PlayerRow row{seed, settings.identity, RunSimulation(tables, run, &log)};
  row.result.samples.clear();
  const bool sent = WriteAll(fd, EncodeRun(row, log));
  close(fd);
  _exit(sent ? 0 : kChildFailedStatus);
}

struct Child {
  pid_t pid = -1;
  // The read end of the child's pipe; -1 tells Run that this child can be finished.
  int fd = -1;
  size_t index = 0;  // into the sweep's rows
  std::string output;
};

std::string ExitText(int status) {
  if (WIFSIGNALED(status)) return fmt::format("was stopped by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  return fmt::format("ended with exit status {}", WEXITSTATUS(status));
}

void AddLog(SimLogLines& total, const SimLogLines& lines) {
  // A plain loop variable, not a structured binding: clang 14 cannot capture those in the lambda.
  for (const auto& added : lines) {
    auto known = std::find_if(total.begin(), total.end(), [&](const auto& entry) { return entry.first == added.first; });
    if (known != total.end()) {
      known->second += added.second;
    } else {
      total.push_back(added);
    }
  }
}

class Sweep {
 public:
  Sweep(const GameTables& tables, const SweepSettings& settings, SweepResult& out)
      : tables(tables), settings(settings), out(out) {}

  ~Sweep() {
    // Only after a failure are children left: stop them rather than leave them playing.
    for (Child& child : running) {
      // The kill comes before the wait, which would otherwise last until the child had played its
      // run; the wait itself keeps no zombie behind.
      kill(child.pid, SIGKILL);
      close(child.fd);
      waitpid(child.pid, nullptr, 0);
    }
  }

  bool Run(std::string& error) {
    // All rows exist up front, so children can finish in any order and still land at their seed's
    // place. A negative player count gives no rows and success at once.
    out.rows.assign(static_cast<size_t>(std::max(0, settings.players)), PlayerRow{});
    // At least one job: with none, no child would start and poll would wait for ever on an empty
    // list.
    const size_t jobs = static_cast<size_t>(std::max(1, settings.jobs));
    size_t next = 0;
    int finished = 0;
    while (next < out.rows.size() || !running.empty()) {
      while (next < out.rows.size() && running.size() < jobs) {
        if (!Start(next, error)) return false;
        ++next;
      }
      if (!ReadSome(error)) return false;
      // The index moves on only past children that still play; erasing one brings the next to the
      // same index.
      for (size_t i = 0; i < running.size();) {
        if (running[i].fd >= 0) {
          ++i;
          continue;
        }
        const Child child = std::move(running[i]);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        if (!Finish(child, error)) return false;
        if (settings.progress) settings.progress(++finished);
      }
    }
    return true;
  }

 private:
  uint64_t Seed(size_t index) const { return settings.firstSeed + index; }

  bool Start(size_t index, std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
      error = fmt::format("cannot start a player: pipe: {}", std::strerror(errno));
      return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      error = fmt::format("cannot start a player: fork: {}", std::strerror(errno));
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    if (pid == 0) {
      close(fds[0]);
      for (const Child& other : running) close(other.fd);
      PlayInChild(tables, settings, Seed(index), fds[1]);
    }
    // The parent must give up its copy of the write end, or read would never report the end of the
    // pipe and the child would never count as finished.
    close(fds[1]);
    running.push_back(Child{pid, fds[0], index, {}});
    return true;
  }

  // Waits until a child has written something or closed its pipe, and takes what is there;
  // a closed pipe is marked with fd -1.
  bool ReadSome(std::string& error) {
    std::vector<pollfd> polls;
    for (const Child& child : running) polls.push_back({child.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) return true;
      error = fmt::format("waiting for the players: {}", std::strerror(errno));
      return false;
    }
    for (size_t i = 0; i < running.size(); ++i) {
      // Anything but 0 leads to a read, not just POLLIN: a closed pipe may report only POLLHUP,
      // and the read then returns 0.
      if (polls[i].revents == 0) continue;
      char buffer[1 << 16];
      const ssize_t n = read(running[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        running[i].output.append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // A read error other than an interruption counts as the end too; Finish then judges by the
        // exit status and the text received.
        close(running[i].fd);
        running[i].fd = -1;
      }
    }
    return true;
  }

  bool Finish(const Child& child, std::string& error) {
    int status = 0;
    // The wait must follow the reading: a child with more text than the pipe holds blocks in
    // write, and a parent already waiting for it would never empty the pipe.
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const uint64_t seed = Seed(child.index);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      error = fmt::format("the player with seed {} {}", seed, ExitText(status));
      return false;
    }
    SimLogLines log;
    if (!DecodeRun(child.output, out.rows[child.index], log) || out.rows[child.index].seed != seed) {
      error = fmt::format("the player with seed {} sent back an unreadable result", seed);
      return false;
    }
    AddLog(out.log, log);
    return true;
  }

  const GameTables& tables;
  const SweepSettings& settings;
  SweepResult& out;
  std::vector<Child> running;
};

}  // namespace

bool RunSweep(const GameTables& tables, const SweepSettings& settings, SweepResult& out, std::string& error) {
  const auto start = std::chrono::steady_clock::now();
  out = SweepResult{};
  // The temporary Sweep is destroyed at the end of this statement, so after a failure the
  // remaining children are gone before the time is taken.
  const bool done = Sweep(tables, settings, out).Run(error);
  out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return done;
}
