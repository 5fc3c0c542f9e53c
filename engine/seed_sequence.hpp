#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace orvik {

// Hands out the seeds for the generators of one tree's nodes. Until it is seeded every seed
// comes from the clock; once seeded it gives a fixed sequence, so a replayed session whose
// components draw in the same order draws the same values.
class SeedSequence {
public:
    void seed(std::uint64_t value) { engine_.emplace(value); }
    std::uint64_t next();

private:
    std::optional<std::mt19937_64> engine_;
};

}  // namespace orvik
