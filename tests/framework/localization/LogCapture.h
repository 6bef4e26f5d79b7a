/*
 * Replaces the log's sink with one that sorts warning and error lines into two lists, drops other
 * levels, and puts the earlier sink back on destruction, so nested captures must end in reverse
 * order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Collects the log's warning and error lines while it lives.
struct LogCapture {
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  Log::Sink previous;

  LogCapture() {
    previous = Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Warning) warnings.emplace_back(line);
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetSink(std::move(previous)); }
  // The sink keeps this object's address, so it can't be copied.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
};
