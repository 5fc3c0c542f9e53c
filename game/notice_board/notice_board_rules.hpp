#pragma once

#include <cstdint>
#include <span>

namespace orvik {

// One need of an order as its reward sees it: the needed item's price tiers (empty when the
// item has no price record) and how many of it the order takes.
struct PricedNeed {
    std::span<const double> tiers;
    int64_t count = 0;
};

// What a notice-board reward pays. A reward without a tier (below 0) pays its own `count`;
// one with a tier pays the value of the needs at that tier: the sum of tier value × count over
// the needs, in their order, rounded down. A need whose tiers do not reach the index adds
// nothing. A reward never takes from the player: what would come out below 0 (or not as a
// number) pays 0.
int64_t notice_board_reward(int price_tier, int64_t count, std::span<const PricedNeed> needs);

}  // namespace orvik
