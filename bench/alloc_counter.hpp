#pragma once

namespace orvik {

// The C++ heap allocations the process has made so far: alloc_counter.cpp replaces the global
// operator new for the whole benchmark binary, so a bench reads this before and after its loop.
long long heap_allocations();

}  // namespace orvik
