/*
 * Checks the integer, real and index draws of Random, and how a tree hands out seeds to generators
 * that ask through one of its nodes. The tests of range and spread use fixed seeds, so their
 * bounds give the same result on each run. The tests of unseeded generators ask merely that draws
 * differ, with ranges wide enough to make a chance match negligible. Ranges are also given with
 * their bounds swapped, which must make no difference to the values allowed.
 */
#include "engine/random.hpp"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

#include "engine/scene_tree.hpp"

namespace orvik {
namespace {

constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

TEST(RandomTest, SeededSequenceIsTheSameOnEveryPlatform) {
    // Fixed values: a change here means saved replays and seeded tests would change too.
    Random random;
    random.seed(42);
    std::vector<std::int64_t> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(random.randi_range(1, 6));
    EXPECT_EQ(dice, (std::vector<std::int64_t>{1, 3, 5, 1, 6, 3, 5, 1}));
    // Written in hexadecimal so that the exact bits are compared. It follows the eight dice draws,
    // so adding or removing a draw above changes it.
    EXPECT_EQ(random.randf(), 0x1.187273d8bae7ep-2);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedingChangesIt) {
    Random a;
    Random b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.randi_range(0, 1000000), b.randi_range(0, 1000000));
    b.randomize();
    int same = 0;
    for (int i = 0; i < 100; ++i) same += a.randi_range(0, 1000000) == b.randi_range(0, 1000000);
    // Two unrelated sequences agree on a given draw about once in a million, so even one match in
    // 100 is unlikely.
    EXPECT_LT(same, 5);
}

TEST(RandomTest, GeneratorsMadeTogetherDiffer) {
    std::vector<Random> randoms(16);
    std::set<std::int64_t> first_draws;
    // Drawn from the whole 64-bit range, so that equal values point to equal seeds and not to
    // chance.
    for (Random& random : randoms) first_draws.insert(random.randi_range(int64_min, int64_max));
    EXPECT_EQ(first_draws.size(), randoms.size());
}

// The first draw of each of `count` generators reseeded in turn from a node.
std::vector<std::int64_t> first_draws_from(const Node& node, int count) {
    std::vector<std::int64_t> draws;
    for (int i = 0; i < count; ++i) {
        // A new generator on each pass, so the draws differ through the seeds handed out and not
        // through one generator moving on.
        Random random;
        random.randomize(node);
        draws.push_back(random.randi_range(int64_min, int64_max));
    }
    return draws;
}

TEST(RandomTest, ASeededTreeHandsItsNodesTheSameSeedsAgain) {
    SceneTree tree;
    SceneTree twin;
    Node& node = tree.root().make_child<Node>("Pile");
    tree.random_seeds().seed(7);
    twin.random_seeds().seed(7);
    const std::vector<std::int64_t> draws = first_draws_from(node, 4);
    // The twin asks through its root and the first tree through a child, so the seeds depend on
    // the tree's seed and the order of asking, not on which node asks.
    EXPECT_EQ(first_draws_from(twin.root(), 4), draws);
    EXPECT_EQ(std::set<std::int64_t>(draws.begin(), draws.end()).size(), draws.size());

    // Seeding again starts the sequence over; another seed gives another one.
    tree.random_seeds().seed(7);
    EXPECT_EQ(first_draws_from(node, 4), draws);
    twin.random_seeds().seed(8);
    EXPECT_NE(first_draws_from(twin.root(), 4), draws);
}

TEST(RandomTest, UnseededTreesAndNodesOutsideATreeDrawFromTheClock) {
    SceneTree tree;
    SceneTree other;
    EXPECT_NE(first_draws_from(tree.root(), 4), first_draws_from(other.root(), 4));
    Node loose("Loose");
    EXPECT_NE(first_draws_from(loose, 4), first_draws_from(loose, 4));
}

struct IntRange {
    std::int64_t from;
    std::int64_t to;
};

TEST(RandomTest, IntegerDrawCoversBothEndsInEitherOrder) {
    // Covers swapped bounds, a range across zero, a single value, and the top of the type, where
    // adding one to the upper bound would overflow.
    const std::array<IntRange, 5> ranges{{{1, 6}, {6, 1}, {-3, 3}, {5, 5}, {int64_max - 2, int64_max}}};
    Random random;
    random.seed(1);
    for (const IntRange& range : ranges) {
        const std::int64_t lo = std::min(range.from, range.to);
        const std::int64_t hi = std::max(range.from, range.to);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t value = random.randi_range(range.from, range.to);
            ASSERT_GE(value, lo) << range.from << ".." << range.to;
            ASSERT_LE(value, hi) << range.from << ".." << range.to;
            seen.insert(value);
        }
        // With 2000 draws over at most seven values, each value has to turn up; {-3, 3} gives 3 -
        // (-3) + 1 = 7.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo + 1)) << range.from << ".." << range.to;
    }
}

TEST(RandomTest, IntegerDrawOverWholeRangeReachesBothHalves) {
    Random random;
    random.seed(3);
    int negative = 0;
    // The range holds 2^64 values, a count that does not fit in 64 bits. About half the draws
    // should be negative, so 500 of 1000.
    for (int i = 0; i < 1000; ++i) negative += random.randi_range(int64_max, int64_min) < 0;
    EXPECT_GT(negative, 400);
    EXPECT_LT(negative, 600);
}

TEST(RandomTest, IntegerDrawIsUniform) {
    Random random;
    random.seed(11);
    std::array<int, 6> faces{};
    const int draws = 60000;
    // Faces 1 to 6 map to indexes 0 to 5.
    for (int i = 0; i < draws; ++i) ++faces[static_cast<std::size_t>(random.randi_range(1, 6) - 1)];
    // Expects 10000 per face, with a tolerance of 10000 / 20 = 500.
    for (const int count : faces) EXPECT_NEAR(count, draws / 6, draws / 6 / 20);

    // A span of 3 * 2^62: plain modulo would put half the draws in its lowest quarter.
    const std::int64_t top = (std::int64_t{1} << 62) - 1;
    int lowest_quarter = 0;
    // The values below -2^62 number 2^62, a third of the span, so 10000 of 30000 draws are
    // expected. Plain modulo would count those values twice and give about 15000.
    for (int i = 0; i < 30000; ++i) lowest_quarter += random.randi_range(int64_min, top) < int64_min / 2;
    EXPECT_NEAR(lowest_quarter, 10000, 500);
}

struct RealRange {
    double from;
    double to;
};

TEST(RandomTest, RealDrawLiesBetweenBoundsInEitherOrder) {
    const double huge = std::numeric_limits<double>::max();
    // For {-huge, huge} the difference of the bounds overflows to infinity, which is why each
    // value is checked to be finite.
    const std::array<RealRange, 5> ranges{{{1.0, 5.0}, {5.0, 1.0}, {-2.5, -2.5}, {-huge, huge}, {0.0, 1e-300}}};
    Random random;
    random.seed(5);
    for (const RealRange& range : ranges) {
        const double lo = std::min(range.from, range.to);
        const double hi = std::max(range.from, range.to);
        for (int i = 0; i < 2000; ++i) {
            const double value = random.randf_range(range.from, range.to);
            ASSERT_TRUE(std::isfinite(value)) << range.from << ".." << range.to;
            ASSERT_GE(value, lo) << range.from << ".." << range.to;
            // The upper bound itself is allowed here, whereas randf() must stay below 1.
            ASSERT_LE(value, hi) << range.from << ".." << range.to;
        }
    }
    // The draw spreads over the range rather than sticking to one end.
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) sum += random.randf_range(5.0, 1.0);
    // The mean of an even spread from 1 to 5 is 3.
    EXPECT_NEAR(sum / 10000, 3.0, 0.05);
}

TEST(RandomTest, UnitDrawStaysBelowOne) {
    Random random;
    random.seed(9);
    // Each starts at the opposite end, so the first draw already replaces them.
    double lowest = 1.0;
    double highest = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double value = random.randf();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Of 10000 draws, about ten should fall below 0.001 and ten above 0.999.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(RandomTest, PickIndexChoosesEveryElement) {
    Random random;
    random.seed(13);
    std::set<std::size_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::size_t index = random.pick_index(5);
        ASSERT_LT(index, 5u);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.pick_index(1), 0u);
    // An empty list also gives 0, the same as a list of one, so a caller must check for emptiness
    // before using the index.
    EXPECT_EQ(random.pick_index(0), 0u);
}

}  // namespace
}  // namespace orvik
