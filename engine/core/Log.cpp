#include "engine/core/Log.h"

#include <cstdio>

namespace Log {
namespace {

bool debugEnabled = false;
Sink sink;

const char* LevelTag(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace

void SetDebug(bool enabled) { debugEnabled = enabled; }
bool IsDebug() { return debugEnabled; }

Sink SetSink(Sink newSink) {
  Sink previous = std::move(sink);
  sink = std::move(newSink);
  return previous;
}

void Write(Level level, std::string_view line) {
  if (level == Level::Debug && !debugEnabled) return;
  if (sink) {
    sink(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(line.size()), line.data());
}

}  // namespace Log
