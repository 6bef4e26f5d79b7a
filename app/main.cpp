#include "engine/core/Engine.h"

int main() {
  Engine engine;
  engine.Frame(1.0 / 30);
  return 0;
}
