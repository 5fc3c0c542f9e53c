#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace orvik {

class Node;

// A uniform generator that a component keeps for itself. The distributions are our own
// rather than the standard library's, so a seeded sequence is the same on every platform.
class Random {
public:
    // Seeded from the clock.
    Random();

    // Reseeds from the clock; two generators reseeded in the same instant still differ.
    void randomize();
    // Reseeds from the next seed of the node's tree, so a seeded tree draws the same again;
    // from the clock when the node is in no tree.
    void randomize(const Node& node);
    // Reproducible sequences for tests and replays.
    void seed(std::uint64_t value);

    // Uniform over [from, to], both ends included; bounds given the other way round are swapped.
    std::int64_t randi_range(std::int64_t from, std::int64_t to);
    // Uniform between the two bounds in either order; the result lies within [min, max].
    double randf_range(double from, double to);
    // Uniform over [0, 1), with 53 random bits.
    double randf();
    // A uniform index below n, for choosing an element. n must be above 0; 0 gives 0.
    std::size_t pick_index(std::size_t n);

    // A seed that differs from every other taken in this run, even within one clock tick.
    static std::uint64_t clock_seed();

private:
    // Unbiased uniform value below bound (bound > 0).
    std::uint64_t _below(std::uint64_t bound);

    std::mt19937_64 engine_;
};

}  // namespace orvik
