/*
 * Writes a number of seconds as minutes and seconds.
 */
#include "game/widgets/format_time.hpp"

#include <algorithm>

namespace orvik {

namespace {

void append_two_digits(std::string& text, int64_t part) {
    if (part < 10) text += '0';
    text += std::to_string(part);
}

}  // namespace

std::string format_time(int64_t seconds) {
    // The remainder of a negative number is negative in C++ and would put a minus sign among the
    // digits.
    seconds = std::max<int64_t>(seconds, 0);
    std::string text;
    append_two_digits(text, (seconds / 60) % 60);
    text += ':';
    append_two_digits(text, seconds % 60);
    return text;
}

}  // namespace orvik
