/*
 * Table-driven checks of gaining_loop, which looks for how often to make each trade so that no
 * item ends below zero and the named item ends above it. The result has one count per trade, in
 * the order given, or is empty if there is no such mix.
 */
#include "game/checks/gaining_loop.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace orvik {
namespace {

TEST(GainingLoop, FindsTheSmallestWholeCountsOfAMixThatGainsWithNothingDown) {
    struct Case {
        const char* what;
        std::vector<TradeNet> trades;
        std::string gained;
        std::optional<std::vector<int64_t>> counts;
    };
    // In the first case four buys and five sales leave 20 - 20 = 0 logs and 65 - 60 = 5 coins; at
    // a price of 12 the coins come to 60 - 60 = 0, so there is no gain.
    const std::vector<Case> cases = {
        {"buy 5 logs for 15, sell 4 for 13: four buys feed five sales",
         {{{"coin", -15}, {"log", 5}}, {{"log", -4}, {"coin", 13}}},
         "coin",
         std::vector<int64_t>{4, 5}},
        {"the same at 12: the round trip only breaks even",
         {{{"coin", -15}, {"log", 5}}, {{"log", -4}, {"coin", 12}}},
         "coin",
         std::nullopt},
        {"a trade that gains one item and takes another, with no way back",
         {{{"coin", -1}, {"log", 1}}},
         "log",
         std::nullopt},
        {"something for nothing is a loop of one trade", {{{"stone", 5}}}, "stone", std::vector<int64_t>{1}},
        {"the gain may be an item while the coins break even",
         {{{"coin", -8}, {"stone", 2}}, {{"stone", -2}, {"coin", 8}, {"bread", 1}}},
         "bread",
         std::vector<int64_t>{1, 1}},
        {"a trade the loop does not need is left out",
         {{{"coin", -3}, {"stick", 1}}, {{"log", -2}, {"stone", 3}}, {{"stone", -2}, {"log", 2}}},
         "log",
         std::vector<int64_t>{0, 2, 3}},
        {"nothing to gain of an item no trade gives", {{{"coin", -3}, {"stick", 1}}}, "bread", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(gaining_loop(test.trades, test.gained), test.counts);
    }
}

}  // namespace
}  // namespace orvik
