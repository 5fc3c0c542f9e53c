/*
 * Draws from the stored generator once one is set, otherwise from the clock.
 */
#include "engine/seed_sequence.hpp"

#include "engine/random.hpp"

namespace orvik {

std::uint64_t SeedSequence::next() { return engine_ ? (*engine_)() : Random::clock_seed(); }

}  // namespace orvik
