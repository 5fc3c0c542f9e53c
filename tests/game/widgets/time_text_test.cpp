/*
 * Checks the two clock forms of time_text: minutes with seconds, and hours with both, each part
 * padded to two digits and times below zero written as zero.
 */
#include "game/widgets/time_text.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(TimeText, EachFormWritesPartsOfAtLeastTwoDigitsAndNothingBelowZero) {
    using Form = TimeForm;
    struct Case {
        int64_t seconds;
        Form form;
        const char* text;
    };
    // 3725 is 3600 + 2 * 60 + 5, so the long form gives "01:02:05" and the short one, which drops
    // whole hours, "02:05". Two digits are a minimum, not a limit: 360000 seconds are 100 hours
    // and the part grows to three.
    const Case cases[] = {
        {0, Form::minutes_seconds, "00:00"},
        {9, Form::minutes_seconds, "00:09"},
        {60, Form::minutes_seconds, "01:00"},
        {599, Form::minutes_seconds, "09:59"},
        {3599, Form::minutes_seconds, "59:59"},
        {3600, Form::minutes_seconds, "00:00"},  // the hours are dropped
        {3725, Form::minutes_seconds, "02:05"},
        {-1, Form::minutes_seconds, "00:00"},
        {0, Form::hours_minutes_seconds, "00:00:00"},
        {59, Form::hours_minutes_seconds, "00:00:59"},
        {3599, Form::hours_minutes_seconds, "00:59:59"},
        {3725, Form::hours_minutes_seconds, "01:02:05"},
        {86399, Form::hours_minutes_seconds, "23:59:59"},
        {360000, Form::hours_minutes_seconds, "100:00:00"},
        {-5, Form::hours_minutes_seconds, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time_text(c.seconds, c.form), c.text)
            << c.seconds << (c.form == Form::minutes_seconds ? " mm:ss" : " hh:mm:ss");
    }
}

}  // namespace
}  // namespace orvik
