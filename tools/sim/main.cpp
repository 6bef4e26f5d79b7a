#include "tools/sim/SimCommand.h"

// The simulator on its own, for tuning runs without the game's other options; the game runs
// the same as `beamora sim`.
int main(int argc, char** argv) { return SimMain(argc, argv); }
