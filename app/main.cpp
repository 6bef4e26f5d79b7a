#include <string_view>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SaveCommand.h"
#include "tools/sim/SimCommand.h"

int main(int argc, char** argv) {
  // `beamora sim …` plays the balance simulator instead of the game.
  if (argc > 1 && std::string_view(argv[1]) == "sim") return SimMain(argc - 1, argv + 1);
  // `beamora save …` moves saved progress in and out as a save code.
  if (argc > 1 && std::string_view(argv[1]) == "save") return SaveMain(argc - 1, argv + 1);
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  if (!commandLine.run) return commandLine.exitStatus;
  return RunApp(*commandLine.run);
}
