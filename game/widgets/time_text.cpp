#include "game/widgets/time_text.hpp"

#include <algorithm>

#include "game/widgets/number_text.hpp"

namespace orvik {

namespace {

void append_two_digits(std::string& text, int64_t part) {
    if (part < 10) text += '0';
    append_number(text, part);
}

}  // namespace

std::string time_text(int64_t seconds, TimeForm form) {
    // A clock that ran past zero must not show minus signs inside the digits.
    seconds = std::max<int64_t>(seconds, 0);
    std::string text;
    if (form == TimeForm::hours_minutes_seconds) {
        append_two_digits(text, seconds / 3600);
        text += ':';
    }
    append_two_digits(text, (seconds / 60) % 60);
    text += ':';
    append_two_digits(text, seconds % 60);
    return text;
}

}  // namespace orvik
