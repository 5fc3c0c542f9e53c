#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orvik {

// One item of a drawn reward: where its id first occurs in the draw, and how many units of it
// the draw holds.
struct DropTally {
    size_t first = 0;
    int64_t count = 0;
    bool operator==(const DropTally&) const = default;
};

// The ids of a drawn reward, one per unit, grouped by id in the order each id first occurs.
// The reward menus show one tile per group and grant its count.
std::vector<DropTally> tally_drops(std::span<const std::string_view> ids);

}  // namespace orvik
