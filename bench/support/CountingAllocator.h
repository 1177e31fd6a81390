#pragma once
// Counts the program's heap allocations: a benchmark that links CountingAllocator.cpp
// replaces the global operator new, and reads the count before and after what it measures.
#include <cstdint>

namespace ocels::bench {

// Allocations (calls of any operator new) since the program started.
uint64_t AllocationCount();

}  // namespace ocels::bench
