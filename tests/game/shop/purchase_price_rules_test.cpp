#include "game/shop/purchase_price_rules.hpp"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace orvik {
namespace {

TEST(PurchasePrice, PriceAndCentsFromTheMicrosText) {
    struct Case {
        const char* micros;
        std::optional<std::string> price;
        std::optional<std::string> cents;
    };
    const Case cases[] = {
        {"4990000", "4.99", "499"},
        {"990000", "0.99", "99"},
        {"12345678", "12.34", "1234"},  // cut, not rounded
        {"1000000", "1.00", "100"},
        {"0990000", "0.99", "99"},  // leading zeros
        // Shorter than six digits: less than a tenth of the unit.
        {"90000", "0.09", "9"},
        {"5000", "0.00", "0"},
        {"0", "0.00", "0"},
        // Far beyond any integer the game holds.
        {"123456789012345678901234567", "123456789012345678901.23", "12345678901234567890123"},
        // Not a price at all.
        {"", std::nullopt, std::nullopt},
        {"4.99", std::nullopt, std::nullopt},
        {"-990000", std::nullopt, std::nullopt},
        {"99O000", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(price_text(c.micros), c.price) << c.micros;
        EXPECT_EQ(cents_text(c.micros), c.cents) << c.micros;
    }
}

TEST(PurchasePrice, TheSellValueCountsTierOneOfEachEntry) {
    const std::array<double, 5> wood = {2.0, 2.5, 3.0, 4.0, 5.0};
    const std::array<double, 5> nails = {1.0, 1.25, 1.5, 2.0, 2.5};
    const std::array<double, 1> only_tier_zero = {9.0};
    struct Case {
        std::vector<PackEntryValue> entries;
        double value;
    };
    const Case cases[] = {
        {{{wood, 10}, {nails, 4}}, 30.0},
        {{{wood, 3}}, 7.5},
        {{{wood, 2}, {{}, 50}, {only_tier_zero, 7}}, 5.0},  // no price record, no tier 1
        {{}, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(pack_sell_value(c.entries), c.value);
}

}  // namespace
}  // namespace orvik
