#pragma once
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppRunner.h"
#include "PlayState.h"
#include "engine/sdl/PngFile.h"

namespace app_test {

inline bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

/// A folder for the pictures of one test that stays after the run, beside the test binary, for a
/// person (and CI) to look at; the pictures of an earlier run go first.
inline fs::path ShotFolder(const std::string& name) {
  const fs::path folder = fs::current_path() / "screenshots" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// Runs a scenario in the real window under a virtual display; the exit status, with what the
/// game printed in `output`. The desktop's language is pinned to Chinese, the game's own; a
/// language saved in the store wins over it.
inline int RunInWindow(const AppRunner& runner, const fs::path& data, const std::string& script,
                       const std::string& extra, std::string& output) {
  const fs::path scenario = runner.WriteScript("window.txt", script);
  const fs::path log = runner.folder() / "window-out.txt";
  // SDL's display libraries keep a little memory to the end, which the leak check would count.
  // The display's key file lives in the runner's folder: with a temporary folder of its own,
  // xvfb-run now and then fails to remove it when many displays come and go at once.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 BEAMORA_LANGUAGE=Chinese "
                              "xvfb-run -a -f " + (runner.folder() / "Xauthority").string() +
                              " -s '-screen 0 1280x1024x24' " + std::string(BEAMORA_EXE) + " --data-dir " + data.string() + " --script " +
                              scenario.string() + " " + extra + " > " + log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  output = text.str();
  return status;
}

/// Share of pixels that differ clearly between two pictures of the same size.
inline double DifferentShare(const RgbaImage& a, const RgbaImage& b) {
  int different = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint32_t p = a.At(x, y), q = b.At(x, y);
      int distance = 0;
      for (int shift = 8; shift < 32; shift += 8) distance += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
      if (distance > 24) ++different;
    }
  }
  return double(different) / (double(a.width) * a.height);
}

/// Distinct colours on every other pixel of every other row: a blank or flat frame has a few.
inline size_t ColourCount(const RgbaImage& image) {
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) colours.insert(image.At(x, y));
  }
  return colours.size();
}

// One screen of the game: the scenario lines that bring it up from the main screen and back.
struct Screen {
  std::string name;
  std::string open;
  std::string close;
};

inline std::string CloseButton(const std::string& panel) { return "click " + panel + "/MainRoot/AniRoot/CloseBtn\n"; }

inline std::vector<Screen> Screens() {
  return {
      {"main", "", ""},
      {"upgrade", "click upgradeBtn\n", CloseButton("BMUpgradePanel")},
      {"level", "click levelBtn\n", CloseButton("BMLevelPanel")},
      {"nextLevelTip", "click levelBtn\nwait 0.6\nclick item1/lockObj/levelBtn\n",
       CloseButton("BMNextLevelTipPanel") + "wait 0.6\n" + CloseButton("BMLevelPanel")},
      {"mission", "click missionBtn\n", CloseButton("BMMissionPanel")},
      {"bots", "click botsBtn\n", CloseButton("BMBotsPanel")},
      {"handbook", "click handBookBtn\n", CloseButton("BMHandBookPanel")},
      {"settings", "click setBtn\n", CloseButton("BMSettingPanel")},
  };
}

// The window shapes the game is looked at in: the phone it was made for, a tall phone and a
// landscape window.
struct WindowShape {
  const char* size;
};
constexpr WindowShape kShapes[] = {{"540x960"}, {"1080x2400"}, {"960x540"}};

// A game in progress: props on the board, a completed mission, gold for the next level.
inline std::map<std::string, SavedValue> GameInProgress() {
  return {{"goldCount", "60K"},
          {"topSlotInfo", "7,101,3|12,102,2|17,103,1|"},
          {"bottomSlotInfo", "0,101,1|1,104,2|5,105,1|"},
          {"mvNewPropCount", "10"}};
}

/// A game well under way: level 5 with a full board and tray, the capped upgrades at their
/// maximum, a bot cooling down, gold for the next level and a finished mission. Ring position 1
/// can still be unlocked.
inline std::map<std::string, SavedValue> LateGame() {
  std::string top, bottom;
  for (int slot = 0; slot < 25; ++slot) top += std::to_string(slot) + "," + std::to_string(501 + slot % 5) + "," + std::to_string(1 + slot % 4) + "|";
  for (int slot = 0; slot < 18; ++slot) bottom += std::to_string(slot) + "," + std::to_string(501 + slot % 3) + "," + std::to_string(1 + slot % 3) + "|";
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return {{"goldCount", "9.5M"},      {"levelId", 5},          {"topSlotInfo", top},   {"bottomSlotInfo", bottom},
          {"baseIncome", 12},         {"moveSpeed", 15},       {"createSpeed", 21},    {"newLight", 5},
          {"newProp", 30},            {"flyText", 1},          {"mvNewPropCount", "10"},
          {"levelPanelId2", 2},       {"levelPanelId4", 3},    {"levelPanelId6", 4},   {"levelPanelId8", 5},
          {"botsState2", 2},          {"botsiucd2", "0"},      {"botscd2", std::to_string(now.count() + 500'000)}};
}

/// A scenario that starts a bot, then opens each screen in turn, runs `atScreen`'s lines once
/// it has opened, and closes it again.
inline std::string TourScript(const std::vector<Screen>& screens,
                              const std::function<std::string(const Screen&)>& atScreen) {
  std::string script = "wait 1\nclick botsBtn\nwait 0.6\nclick useBtn\n" + CloseButton("BMBotsPanel") + "wait 0.6\n";
  for (const Screen& screen : screens) {
    script += screen.open + "wait 0.6\n" + atScreen(screen) + screen.close + "wait 0.6\n";
  }
  return script;
}

}  // namespace app_test
