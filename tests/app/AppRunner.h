#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_test {

namespace fs = std::filesystem;

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  fs::path path;
};

/// What one run of the game printed and how it ended.
struct AppResult {
  int status = -1;  ///< exit status; -1 when the process did not exit normally
  std::string out;
  std::string err;

  /// Every stdout line that is a JSON object, in order.
  std::vector<nlohmann::json> Dumps() const;
};

/// Runs the real executable with the given arguments in a folder of its own (its stdout and
/// stderr go to files there), so that runs never share state unless a test passes the same
/// --data-dir.
class AppRunner {
 public:
  AppRunner();

  /// Writes a scenario file into the runner's folder and returns its path.
  fs::path WriteScript(const std::string& name, const std::string& text) const;
  /// Runs `beamora args...` to its end.
  AppResult Run(const std::vector<std::string>& args) const;
  /// Runs `beamora --headless --data-dir DATA --script FILE` with `extra` appended.
  AppResult RunScenario(const fs::path& dataDir, const std::string& scenario,
                        const std::vector<std::string>& extra = {}) const;

  /// Starts the executable without waiting; `Finish` collects it.
  pid_t Start(const std::vector<std::string>& args, const std::string& tag) const;
  /// Waits until the started run's stderr holds `text`; false when it ends first or takes
  /// longer than half a minute.
  bool WaitForErr(pid_t pid, const std::string& tag, const std::string& text) const;
  /// The same for stdout.
  bool WaitForOut(pid_t pid, const std::string& tag, const std::string& text) const;
  AppResult Finish(pid_t pid, const std::string& tag) const;
  std::string ReadErr(const std::string& tag) const;

  const fs::path& folder() const { return temp.path; }

 private:
  bool WaitForFile(pid_t pid, const fs::path& file, const std::string& text) const;

  TempFolder temp;
  mutable int runs = 0;
  mutable std::vector<std::pair<pid_t, int>> ended;  ///< wait statuses collected early
};

/// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const fs::path& file);

}  // namespace app_test
