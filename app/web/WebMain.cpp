// The game's entry in the browser: the same game and scene chain as the desktop, on the web
// backend. The page's address gives what a command line gives elsewhere: `script` (a scenario,
// URL-encoded, the commands of --script), `seed`, `debug` and `offline`.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/Driver.h"
#include "app/GameStart.h"
#include "app/HeadlessLoop.h"
#include "app/ScriptLine.h"
#include "app/web/PageHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/web/BrowserCalls.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebWindow.h"
#include "game/board/BoardHooks.h"
#include "ui/UIViewHooks.h"

namespace {

constexpr const char* kAssetRoot = "/assets";
constexpr const char* kCanvas = "#canvas";

// Hands each finished line written to it to `report`.
class LineReporter final : public std::streambuf {
 public:
  explicit LineReporter(void (*report)(const char*)) : report(report) {}
  ~LineReporter() override { Flush(); }

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return 0;
    if (c == '\n') Flush();
    else line.push_back(static_cast<char>(c));
    return c;
  }

 private:
  void Flush() {
    if (!line.empty()) report(line.c_str());
    line.clear();
  }
  void (*report)(const char*);
  std::string line;
};

std::optional<std::string> QueryParameter(const char* name) {
  char* value = beamora_query_parameter(name);
  if (!value) return std::nullopt;
  return TakeBrowserText(value);
}

bool QueryFlag(const char* name) {
  const std::optional<std::string> value = QueryParameter(name);
  return value && *value != "0" && *value != "false";
}

std::optional<uint64_t> QuerySeed() {
  const std::optional<std::string> text = QueryParameter("seed");
  uint64_t seed = 0;
  if (!text || std::from_chars(text->data(), text->data() + text->size(), seed).ec != std::errc()) return std::nullopt;
  return seed;
}

// Everything the running game needs for the life of the page. The hooks and tables outlive
// the engine: the scene's objects may still call them while it shuts down.
struct WebGame {
  GameTables tables;
  BoardHooks boardHooks;
  UIViewHooks viewHooks;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<WebWindow> window;
  std::unique_ptr<PageHooks> page;

  ~WebGame() {
    page.reset();
    window.reset();
    engine.reset();
  }
};

// A scenario steps frames faster than real time, so its device clock moves with the frames; a
// player's page keeps the machine's clock.
std::unique_ptr<Engine> MakeEngine(bool scenario) {
  EngineConfig config;
  config.assetRoot = kAssetRoot;
  config.prefs = PrefsStore::OpenInFolder(PrefsStore::DefaultFolder());
  config.deviceClock = std::make_unique<SystemDeviceClock>();
  if (scenario) config.deviceClock = std::make_unique<FrameDeviceClock>(config.deviceClock->NowMs());
  config.seed = QuerySeed();
  return std::make_unique<Engine>(std::move(config));
}

// Plays the scenario as fast as the CPU allows, as headless runs do, then ends the game as the
// desktop does after a scenario (which saves). Returns the exit status the desktop would give.
int PlayScenario(WebGame& game, const std::string& script, std::ostream& err) {
  LineReporter dumpLines(beamora_report_dump);
  std::ostream out(&dumpLines);
  HeadlessLoop loop(*game.engine);
  std::istringstream lines(script);
  const int status = RunScenario(*game.engine, loop, out, err,
                                 [&](Driver& driver) { return driver.Run(ReadScriptLines(lines), err); });
  out.flush();
  if (!game.engine->hasQuit()) game.window->Draw();
  game.engine->Quit();
  return status;
}

void EndGame(void* game) { delete static_cast<WebGame*>(game); }

int Start(std::ostream& err) {
  const bool debug = QueryFlag("debug");
  LogToBrowserConsole();
  Log::SetDebug(debug);
  auto game = std::make_unique<WebGame>();
  if (!LoadGameData(kAssetRoot, QueryFlag("offline"), debug, game->tables, err)) return brokenDataStatus;
  const BuildSettings& settings = BuildSettings::Current();
  const std::optional<std::string> script = QueryParameter("script");
  game->engine = MakeEngine(script.has_value());
  Platform& platform = game->engine->Subsystem<Platform>();
  platform.SetForcedOffline(settings.offline);
  // The canvas is sized before the first scene is built, so the scenes lay out against it.
  game->window = WebWindow::Open(*game->engine, kCanvas);
  if (!game->window) {
    err << "beamora: cannot start: this browser gives no WebGL 2 on the page's canvas\n";
    return 1;
  }
  GameSceneSetup setup{game->tables, &game->boardHooks, &game->viewHooks};
  // Scenarios read the same in every browser, as headless runs do on every machine.
  if (!script) platform.preferredLocales = BrowserPreferredLocales();
  if (!StartSceneChain(*game->engine, settings, setup, err)) return brokenDataStatus;
  if (script) return PlayScenario(*game, *script, err);
  // Pages open in a new tab and the clipboard is the device's only when a player drives the
  // game; scenarios record the addresses and keep the clipboard in memory.
  platform.SetUrlOpener(std::make_unique<WebUrlOpener>());
  platform.SetClipboard(std::make_unique<WebClipboard>());
  game->page = std::make_unique<PageHooks>(*game->engine);
  WebWindow& window = *game->window;
  window.RunUntilQuit(EndGame, game.release());
  return 0;
}

}  // namespace

int main() {
  LineReporter errorLines(beamora_report_error);
  std::ostream err(&errorLines);
  const int status = Start(err);
  err.flush();
  if (QueryParameter("script") || status != 0) beamora_report_done(status);
  return 0;
}
