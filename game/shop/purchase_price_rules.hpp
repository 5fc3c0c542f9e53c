#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvik {

// The store gives a pack's price in millionths of the currency unit, as a text of digits
// ("4990000" for 4.99). These read it without going through a number, so no text is too long,
// and cut what lies beyond the hundredths instead of rounding it. A text that is empty or
// holds anything but digits has no price: nullopt.

// The price in units with two decimals: "4990000" gives "4.99", "990000" gives "0.99",
// "12345678" gives "12.34", "5000" gives "0.00".
std::optional<std::string> price_text(std::string_view micros);
// The price in hundredths: "4990000" gives "499", "990000" gives "99", "5000" gives "0".
std::optional<std::string> cents_text(std::string_view micros);

// One entry of a pack as its sell value counts it: the item's economy price tiers (empty when
// it has none) and the pieces the pack gives.
struct PackEntryValue {
    std::span<const double> price_tier;
    int64_t count = 0;
};

// What the pack's items would sell for: each entry's tier-1 price times its count, summed. An
// entry without a tier 1 adds nothing.
double pack_sell_value(std::span<const PackEntryValue> entries);

}  // namespace orvik
