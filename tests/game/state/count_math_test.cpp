/*
 * Checks that counts stay between -limit and limit, first in the arithmetic and conversion
 * functions and then in an ItemData record that is changed step by step. The inputs go up to the
 * ends of int64_t, where plain signed arithmetic would overflow, which C++ leaves undefined.
 */
#include "game/state/count_math.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "game/state/item_data.hpp"

namespace orvik {
namespace {

constexpr int64_t kLimit = count_math::limit;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(CountMath, ArithmeticSaturatesAtTheLimitInsteadOfWrapping) {
    struct Case {
        const char* name;
        int64_t got, expected;
    };
    // 0 - kMin and kMin * -1 both come to 2^63, one more than int64_t can hold, so neither may be
    // worked out by simply negating. Reals lose their fraction towards zero, and text is not
    // parsed: "12" gives 0.
    const Case cases[] = {
        {"an ordinary sum", count_math::sum(2, 3), 5},
        {"a sum past the limit", count_math::sum(kLimit - 1, 2000), kLimit},
        {"a sum that overflows int64_t", count_math::sum(kMax, kMax), kLimit},
        {"a sum below the negative limit", count_math::sum(-kLimit, kMin), -kLimit},
        {"a difference into the negatives", count_math::difference(3, 5), -2},
        {"a difference past the limit", count_math::difference(-kLimit, 1), -kLimit},
        {"a difference that overflows int64_t", count_math::difference(0, kMin), kLimit},
        {"an ordinary product", count_math::product(-4, 6), -24},
        {"a product of two counts at the limit", count_math::product(kLimit, kLimit), kLimit},
        {"a product that overflows negative", count_math::product(kMax, -2), -kLimit},
        {"a product of two negatives", count_math::product(kMin, -1), kLimit},
        {"a value read past the limit", count_math::from_value(Variant(kMax)), kLimit},
        {"a real far below", count_math::from_value(Variant(-1e300)), -kLimit},
        {"a real truncates", count_math::from_value(Variant(-7.9)), -7},
        {"NaN", count_math::from_real(std::nan("")), 0},
        {"infinity", count_math::from_real(INFINITY), kLimit},
        {"text", count_math::from_value(Variant("12")), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(CountMath, ARecordKeepsItsCountWithinTheRangeAndItsCap) {
    ItemData record;
    record.set_count(kMax);
    EXPECT_EQ(record.count(), kLimit);
    record.add(kMax);
    EXPECT_EQ(record.count(), kLimit);
    record.set_count(-5);
    // Removing a negative amount adds: -5 plus 2^63 lies past the limit, so the count stops there.
    record.remove(kMin);
    EXPECT_EQ(record.count(), kLimit);
    record.remove(kMax);
    EXPECT_EQ(record.count(), -kLimit);

    // The cap works upwards only. From 4, a huge addition stops at 10, not at the general limit,
    // and 10 - 25 then goes freely to -15.
    record.max_count = 10;
    record.set_count(4);
    record.add(kMax);
    EXPECT_EQ(record.count(), 10);
    record.remove(25);
    EXPECT_EQ(record.count(), -15);  // counts may go below zero, as the game allows
}

}  // namespace
}  // namespace orvik
