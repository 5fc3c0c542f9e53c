/*
 * Table-driven checks of tally_drops, which turns a list of unit ids into one tally per distinct
 * id.
 */
#include "game/catalogue/drop_tally_rules.hpp"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace orvik {
namespace {

TEST(DropTally, GroupsUnitsByIdInTheOrderEachFirstComes) {
    struct Case {
        const char* name;
        std::vector<std::string_view> ids;
        std::vector<DropTally> tallies;
    };
    // A tally holds the index where its id first occurs and how often it occurs: interleaved,
    // onion gives {0, 2}, corn {1, 2} and carrot {3, 1}.
    const Case cases[] = {
        {"nothing drawn", {}, {}},
        {"two of one and one of another", {"corn", "corn", "onion"}, {{0, 2}, {2, 1}}},
        {"interleaved", {"onion", "corn", "onion", "carrot", "corn"}, {{0, 2}, {1, 2}, {3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tally_drops(c.ids), c.tallies);
    }
}

}  // namespace
}  // namespace orvik
