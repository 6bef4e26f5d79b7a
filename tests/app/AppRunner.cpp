/*
 * Runs the game's executable as a child process and collects its exit status and output for the
 * tests. Start sends stdout and stderr to files named after a tag, the WaitFor methods poll those
 * files while the process runs, and Finish reaps it and reads them. Each started run needs its own
 * tag, and Finish must get the pid and tag of the same Start. Run and RunScenario do all of this
 * in one call.
 */
#include "AppRunner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <sstream>

extern char** environ;

namespace app_test {

TempFolder::TempFolder() {
  static std::atomic<int> counter = 0;
  // The process id separates test processes running at the same time, the counter separates
  // folders within one process.
  path = fs::temp_directory_path() / ("beamora-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears what an earlier process with the same id may have left behind.
  fs::remove_all(path);
  fs::create_directories(path);
}

TempFolder::~TempFolder() {
  // The overload with an error code does not throw on a file system error, which would end the
  // program inside a destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<nlohmann::json> AppResult::Dumps() const {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // With exceptions turned off, a line that is not JSON gives a discarded value, which is no
    // object and is skipped.
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_object()) dumps.push_back(std::move(parsed));
  }
  return dumps;
}

AppRunner::AppRunner() = default;

fs::path AppRunner::WriteScript(const std::string& name, const std::string& text) const {
  const fs::path file = temp.path / name;
  // The temporary stream closes at the end of this statement, so the text is on file before a
  // child opens it.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

pid_t AppRunner::Start(const std::vector<std::string>& args, const std::string& tag) const {
  std::vector<std::string> argv{BEAMORA_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  // The pointers lead into the strings of `argv`, so that vector must be complete before this loop
  // and outlive the spawn.
  for (std::string& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);

  const std::string outFile = (temp.path / (tag + ".out")).string();
  const std::string errFile = (temp.path / (tag + ".err")).string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // posix_spawn returns an error number on failure; the pid is then set to -1, which Finish
  // recognises.
  if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, raw.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::string AppRunner::ReadErr(const std::string& tag) const { return ReadFile(temp.path / (tag + ".err")); }

bool AppRunner::WaitForErr(pid_t pid, const std::string& tag, const std::string& text) const {
  return WaitForFile(pid, temp.path / (tag + ".err"), text);
}

bool AppRunner::WaitForOut(pid_t pid, const std::string& tag, const std::string& text) const {
  return WaitForFile(pid, temp.path / (tag + ".out"), text);
}

bool AppRunner::WaitForFile(pid_t pid, const fs::path& file, const std::string& text) const {
  // 600 rounds with a pause of 50 ms make 30 seconds, plus the time spent reading.
  for (int i = 0; i < 600; ++i) {
    if (ReadFile(file).find(text) != std::string::npos) return true;
    int wstatus = 0;
    if (waitpid(pid, &wstatus, WNOHANG) == pid) {
      // waitpid hands out a child's status only once. It was taken here, so it is kept for Finish.
      ended.emplace_back(pid, wstatus);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

AppResult AppRunner::Finish(pid_t pid, const std::string& tag) const {
  AppResult result;
  int wstatus = 0;
  bool collected = false;
  if (auto early = std::find_if(ended.begin(), ended.end(), [pid](const auto& e) { return e.first == pid; });
      early != ended.end()) {
    wstatus = early->second;
    collected = true;
  } else {
    // The test for a positive pid matters: waitpid with -1 would wait for any child and could take
    // another run's status.
    collected = pid > 0 && waitpid(pid, &wstatus, 0) == pid;
  }
  // A process ended by a signal has no exit status, so the result keeps its -1.
  if (collected && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  result.out = ReadFile(temp.path / (tag + ".out"));
  result.err = ReadErr(tag);
  // In a sanitizer build a report may come with the exit status a test expects anyway.
  if (result.err.find("Sanitizer") != std::string::npos || result.err.find("runtime error:") != std::string::npos) {
    ADD_FAILURE() << "sanitizer report from " << tag << ":\n" << result.err;
  }
  return result;
}

AppResult AppRunner::Run(const std::vector<std::string>& args) const {
  const std::string tag = "run" + std::to_string(runs++);
  return Finish(Start(args, tag), tag);
}

AppResult AppRunner::RunScenario(const fs::path& dataDir, const std::string& scenario,
                                 const std::vector<std::string>& extra) const {
  // `runs` is raised only later, in Run, so scenario0.txt belongs to run0.out and run0.err.
  const fs::path script = WriteScript("scenario" + std::to_string(runs) + ".txt", scenario);
  std::vector<std::string> args{"--headless", "--data-dir", dataDir.string(), "--script", script.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return Run(args);
}

}  // namespace app_test
