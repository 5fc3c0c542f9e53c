/*
 * Writes integers as decimal text, appending so that callers can build longer texts in one string.
 */
#include "game/widgets/number_text.hpp"

#include <charconv>

namespace orvik {

namespace {
constexpr int64_t kCapped = 100;
}  // namespace

void append_number(std::string& text, int64_t number, NumberCap cap) {
    // 99 is written as "99", 100 as "99+"; negative numbers are never capped.
    if (cap == NumberCap::at_99 && number >= kCapped) {
        text += "99+";
        return;
    }
    // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, written.ptr);
}

std::string number_text(int64_t number, NumberCap cap) {
    std::string text;
    append_number(text, number, cap);
    return text;
}

}  // namespace orvik
