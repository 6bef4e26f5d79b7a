#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Log {
namespace {

std::atomic<bool> debugEnabled = false;
Sink sink;
// The store's writer thread logs too; lines never interleave and a sink is never swapped
// while it runs.
std::mutex writing;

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
  std::lock_guard lock(writing);
  Sink previous = std::move(sink);
  sink = std::move(newSink);
  return previous;
}

void Write(Level level, std::string_view line) {
  if (level == Level::Debug && !debugEnabled) return;
  std::lock_guard lock(writing);
  if (sink) {
    sink(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(line.size()), line.data());
}

}  // namespace Log
