#include <iostream>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/HeadlessLoop.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
  CommandLine commandLine = ParseCommandLine(argc, argv);
  if (!commandLine.run) return commandLine.exitStatus;
  Engine engine;
  HeadlessLoop loop(engine);
  loop.RunFrames(1);
  int status = 0;
  if (commandLine.run->script) {
    Driver driver(DriverTarget{engine, loop, [] { return std::string("{}"); }, std::cout});
    status = driver.RunFile(*commandLine.run->script, std::cerr);
  } else {
    status = loop.RunUntilQuit();
  }
  engine.Quit();
  return status;
}
