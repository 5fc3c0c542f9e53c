/*
 * Checks that number_text and append_number write the same digits, with a cap that turns numbers
 * above 99 into "99+" and leaves negative ones whole.
 */
#include "game/widgets/number_text.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace orvik {
namespace {

TEST(NumberText, DigitsWithASignAndTheCapAt99) {
    struct Case {
        int64_t number;
        NumberCap cap;
        const char* text;
    };
    // The lowest int64_t has no positive counterpart, so writing it by negating first would
    // overflow.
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

}  // namespace
}  // namespace orvik
