#include "game/widgets/number_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace orvik {
namespace {

TEST(NumberText, DigitsWithASignAndTheCapAt99) {
    struct Case {
        int64_t number;
        NumberCap cap;
        const char* text;
    };
    const Case cases[] = {
        {0, NumberCap::none, "0"},
        {-3, NumberCap::none, "-3"},
        {1234567, NumberCap::none, "1234567"},
        {std::numeric_limits<int64_t>::min(), NumberCap::none, "-9223372036854775808"},
        {99, NumberCap::at_99, "99"},
        {100, NumberCap::at_99, "99+"},
        {-150, NumberCap::at_99, "-150"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(number_text(c.number, c.cap), c.text) << c.number;
        std::string appended = "+ ";
        append_number(appended, c.number, c.cap);
        EXPECT_EQ(appended, std::string("+ ") + c.text);
    }
}

TEST(ClockText, HoursMinutesSecondsOfAtLeastTwoDigits) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},      {59, "00:00:59"},       {60, "00:01:00"},   {3599, "00:59:59"},
        {3725, "01:02:05"},   {86399, "23:59:59"},    {360000, "100:00:00"}, {-5, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(clock_text(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace orvik
