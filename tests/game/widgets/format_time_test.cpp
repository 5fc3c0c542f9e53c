/*
 * Checks that format_time writes seconds as two-digit minutes and seconds without full hours, so
 * 3725 leaves 125 and gives 02:05, and that -1 gives 00:00.
 */
#include "game/widgets/format_time.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(FormatTime, MinutesAndSecondsOfTwoDigitsWithTheHoursDropped) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00"},  {9, "00:09"},     {59, "00:59"},   {60, "01:00"},   {120, "02:00"},
        {599, "09:59"}, {3599, "59:59"}, {3600, "00:00"}, {3725, "02:05"}, {-1, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_time(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace orvik
