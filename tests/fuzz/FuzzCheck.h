#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

/// Stops the run with `what` when a property every input must keep does not hold; the fuzzer
/// saves the input that broke it.
inline void FuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

/// Parsers log every line they skip; millions of inputs would drown the fuzzer's own output.
inline void SilenceLog() {
  Log::SetSink([](Log::Level, std::string_view) {});
}
