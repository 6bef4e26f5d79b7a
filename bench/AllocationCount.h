#pragma once
// Counts the program's heap allocations, for benchmarks that must show a frame allocates
// nothing. Linking AllocationCount.cpp replaces the global operator new of the program.
#include <cstdint>

namespace bench {

/// Allocations made through operator new (every thread) since the program started.
uint64_t AllocationCount();

}  // namespace bench
