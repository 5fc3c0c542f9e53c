#include "engine/random.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>

#include "engine/scene_tree.hpp"

namespace orvik {

namespace {

// Spreads nearby inputs (consecutive clock ticks, counter values) over all 64 bits.
std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t Random::clock_seed() {
    // The counter keeps generators made within one clock tick apart.
    static std::atomic<std::uint64_t> counter{0};
    const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const std::uint64_t count = counter.fetch_add(1, std::memory_order_relaxed);
    return splitmix64(steady ^ splitmix64(wall ^ splitmix64(count)));
}

Random::Random() : engine_(clock_seed()) {}

void Random::randomize() { engine_.seed(clock_seed()); }

void Random::randomize(const Node& node) {
    SceneTree* tree = node.tree();
    engine_.seed(tree ? tree->random_seeds().next() : clock_seed());
}

void Random::seed(std::uint64_t value) { engine_.seed(value); }

std::uint64_t Random::_below(std::uint64_t bound) {
    // Reject the lowest 2^64 mod bound raw values so that every result has the same
    // number of raw values behind it.
    const std::uint64_t threshold = (0 - bound) % bound;
    while (true) {
        const std::uint64_t x = engine_();
        if (x >= threshold) return x % bound;
    }
}

std::int64_t Random::randi_range(std::int64_t from, std::int64_t to) {
    if (from > to) std::swap(from, to);
    // Unsigned arithmetic: the span of the full int64 range does not fit a signed value.
    const std::uint64_t span = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    const std::uint64_t offset = span == std::numeric_limits<std::uint64_t>::max() ? engine_() : _below(span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + offset);
}

double Random::randf() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

double Random::randf_range(double from, double to) {
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    const double u = randf();
    // Weighted sum instead of lo + (hi - lo) * u: the span of huge bounds would overflow.
    // Rounding may step a hair outside the bounds, hence the clamp.
    return std::clamp(lo * (1.0 - u) + hi * u, lo, hi);
}

std::size_t Random::pick_index(std::size_t n) {
    if (n == 0) return 0;
    return static_cast<std::size_t>(_below(n));
}

}  // namespace orvik
