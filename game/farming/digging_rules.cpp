/*
 * Picks the tool and length of a dig, keeping the bed's own tool unless a better one is named and
 * owned.
 */
#include "game/farming/digging_rules.hpp"

#include "game/state/item_data.hpp"

namespace orvik {

DigRun dig_run(const BedDigging& bed, const ItemData* upgraded) {
    if (!bed.upgraded_tool.empty() && upgraded && upgraded->count() > 0)
        return {bed.upgraded_tool, bed.upgraded_length};
    return {bed.tool, bed.length};
}

}  // namespace orvik
