// Scenario scripts: any file reads into lines, and every line either runs or is refused with a
// reason, against an engine with no game loaded. Waits are only counted, never run, so that a
// long wait costs nothing; the device clock is read after the lines, as every frame reads it.
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "FuzzCheck.h"
#include "app/DriverCommands.h"
#include "app/FrameLoop.h"
#include "app/ScriptLine.h"
#include "engine/core/Engine.h"

namespace {

class CountingLoop final : public FrameLoop {
 public:
  bool RunFrames(int64_t frames) override {
    FuzzCheck(frames >= 0, "a wait asks for a negative number of frames");
    return true;
  }
  int RunUntilQuit() override { return 0; }
};

class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int ch) override { return ch; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::vector<ScriptLine> lines = ReadScriptLines(in);

  EngineConfig config;
  config.seed = 1;
  Engine engine(std::move(config));
  CountingLoop loop;
  NullBuffer discarded;
  std::ostream out(&discarded);
  DriverTarget target{engine, loop, [] { return std::string("{}"); }, out};
  for (const ScriptLine& line : lines) {
    FuzzCheck(!line.command.empty() && line.number >= 1, "a read line has no command or number");
    if (line.command == "screenshot") continue;  // it would write files wherever the input names
    if (const DriverCommand* command = FindDriverCommand(line.command)) command->run(target, line);
  }
  engine.Device().NowMs();
  return 0;
}
