#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  if (!commandLine.run) return commandLine.exitStatus;
  return RunApp(*commandLine.run);
}
