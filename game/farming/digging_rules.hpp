#pragma once

#include <string>

namespace orvik {

class ItemData;

// How a garden bed is dug, as its designer set it.
struct BedDigging {
    std::string tool;           // the tool the dig wears
    int length = 50;            // ticks of the dig
    std::string upgraded_tool;  // empty when the bed knows no better tool
    int upgraded_length = 4;
};

// One dig of the bed: which tool it wears and how long it runs.
struct DigRun {
    std::string tool;
    int length = 0;
    bool operator==(const DigRun&) const = default;
};

// The upgraded tool digs in its own length while the player owns a piece of it (its record is
// `upgraded`, null when it has none); otherwise the bed's own tool does.
DigRun dig_run(const BedDigging& bed, const ItemData* upgraded);

}  // namespace orvik
