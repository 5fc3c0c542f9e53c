#include "game/widgets/number_text.hpp"

#include <algorithm>
#include <charconv>

namespace orvik {

namespace {

constexpr int64_t kCapped = 100;

void append_two_digits(std::string& text, int64_t part) {
    if (part < 10) text += '0';
    append_number(text, part);
}

}  // namespace

void append_number(std::string& text, int64_t number, NumberCap cap) {
    if (cap == NumberCap::at_99 && number >= kCapped) {
        text += "99+";
        return;
    }
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, written.ptr);
}

std::string number_text(int64_t number, NumberCap cap) {
    std::string text;
    append_number(text, number, cap);
    return text;
}

std::string clock_text(int64_t seconds) {
    // A clock that ran past zero must not show minus signs inside the digits.
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds / 60) % 60;
    std::string text;
    append_two_digits(text, hours);
    text += ':';
    append_two_digits(text, minutes);
    text += ':';
    append_two_digits(text, seconds % 60);
    return text;
}

}  // namespace orvik
