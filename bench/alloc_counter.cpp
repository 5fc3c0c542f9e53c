#include "bench/alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// Every C++ allocation of the process is counted (operator new[] and the nothrow forms go
// through this one). SDL's own C allocations are not C++ and are not counted. Not inlined, so
// that the compiler never pairs a malloc it cannot see with the free it can.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace orvik {

long long heap_allocations() { return allocations.load(std::memory_order_relaxed); }

}  // namespace orvik
