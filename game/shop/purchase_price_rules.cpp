#include "game/shop/purchase_price_rules.hpp"

#include <algorithm>

namespace orvik {

namespace {
// The digits without leading zeros, padded with zeros in front to at least `length`; nullopt
// for a text that is not digits.
std::optional<std::string> padded_digits(std::string_view micros, size_t length) {
    if (micros.empty() || !std::all_of(micros.begin(), micros.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    micros.remove_prefix(std::min(micros.find_first_not_of('0'), micros.size()));
    std::string digits(micros);
    if (digits.size() < length) digits.insert(0, length - digits.size(), '0');
    return digits;
}
}  // namespace

std::optional<std::string> price_text(std::string_view micros) {
    // At least one digit of units in front of the six of the fraction.
    std::optional<std::string> digits = padded_digits(micros, 7);
    if (!digits) return std::nullopt;
    const size_t units = digits->size() - 6;
    return digits->substr(0, units) + "." + digits->substr(units, 2);
}

std::optional<std::string> cents_text(std::string_view micros) {
    std::optional<std::string> digits = padded_digits(micros, 5);
    if (!digits) return std::nullopt;
    return digits->substr(0, digits->size() - 4);
}

double pack_sell_value(std::span<const PackEntryValue> entries) {
    double total = 0.0;
    for (const PackEntryValue& entry : entries) {
        if (entry.price_tier.size() > 1) total += entry.price_tier[1] * static_cast<double>(entry.count);
    }
    return total;
}

}  // namespace orvik
