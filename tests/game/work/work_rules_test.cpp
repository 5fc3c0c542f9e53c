/*
 * Checks the rules of a work run on bare item records, without a scene or nodes. ready_tool()
 * prepares the piece in hand, work_availability() tells whether a run may start, and finish_work()
 * charges the energy, wears or takes the used item and adds the amount that received_amount()
 * works out. WorkTerms carries the settings of a run and WorkRecords the records it changes.
 * finish_work() does not ask whether the run was allowed, so that question has to be put to
 * work_availability() beforehand.
 */
#include "game/work/work_rules.hpp"

#include <gtest/gtest.h>
#include <limits>

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"

namespace orvik {
namespace {

// The records of a run: an axe of 10 uses per piece, a stone material, wood to receive, energy
// and tool points.
class WorkRules : public ::testing::Test {
protected:
    WorkRules() {
        // The axe is the only record given the tools type; the stone keeps its default type and so
        // follows the rules for materials.
        axe.type = ItemData::ITEM_TYPE::tools;
        axe.max_durability = 10;
        axe.durability = 10;
        axe.set_count(1);
        energy.set_count(100);
    }
    WorkRecords records(ItemData& used, int64_t upgrade_level = 0) {
        // Energy and tool points are passed by address because a run may lack them; the used and
        // the received item have to exist.
        return {
            .used = used, .received = wood, .energy = &energy, .tool_points = &points, .upgrade_level = upgrade_level};
    }
    // The axe or the stone, holding this piece in hand.
    ItemData& used(bool tool, int64_t max_durability, int64_t durability, int64_t count) {
        // The durability goes in unchecked, even above the maximum or below zero, because the
        // ready_tool() cases start from such states. The type is left alone, so an axe with a
        // max_durability of 0 is still a tool, just one that does not wear.
        ItemData& record = tool ? axe : stone;
        record.max_durability = max_durability;
        record.durability = durability;
        record.set_count(count);
        return record;
    }

    ItemData axe;
    ItemData stone;
    ItemData wood;
    ItemData energy;
    ItemData points;
};

TEST_F(WorkRules, AFinishWearsTheToolOrTakesTheMaterial) {
    struct Case {
        const char* name;
        bool tool;
        int64_t max_durability, durability, count, upgrade_level, use_count;
        int64_t count_after, durability_after, points_after;
    };
    // Wear depends on max_durability, the tool point on the type. An axe with one use left drops
    // to 0, loses one of its 2 pieces and starts the next with 10 uses, or with 7 x 1.2 = 8.4 cut
    // to 8 at level 1. The axe without durability loses 2 of 5 pieces like a material, yet still
    // earns its point.
    const Case cases[] = {
        {"a tool wears one use", true, 10, 5, 1, 0, 1, 1, 4, 1},
        {"its last use takes the piece, the next starts fresh", true, 10, 1, 2, 0, 1, 1, 10, 1},
        {"the last use of the last piece leaves none", true, 10, 1, 1, 0, 1, 0, 0, 1},
        {"the fresh piece has the upgrade bonus, 8.4 taken as 8", true, 7, 1, 2, 1, 1, 1, 8, 1},
        {"use_count does not apply to tools", true, 10, 5, 1, 0, 3, 1, 4, 1},
        {"a material loses use_count pieces and earns no point", false, 0, 0, 5, 0, 3, 2, 0, 0},
        {"a tool without durability is taken by use_count", true, 0, 0, 5, 0, 2, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemData& item = used(c.tool, c.max_durability, c.durability, c.count);
        points.set_count(0);
        finish_work({.use_count = c.use_count, .received_count = 1, .length = 1}, records(item, c.upgrade_level));
        EXPECT_EQ(item.count(), c.count_after);
        EXPECT_EQ(item.durability, c.durability_after);
        EXPECT_EQ(points.count(), c.points_after);
    }
}

TEST_F(WorkRules, TheEnergyCostIsTakenWholeTowardsZero) {
    struct Case {
        int64_t energy, length, energy_after;
    };
    // The fraction is dropped from what remains, not from the cost: 100 - 4.5 = 95.5 becomes 95,
    // where cutting the cost to 4 would leave 96. Below zero the cut still goes towards zero, so 1
    // - 4.5 = -3.5 becomes -3 and not -4. That case also shows that a finish can take energy that
    // is not there.
    for (const Case& c : {Case{100, 3, 95}, Case{6, 3, 1}, Case{5, 1, 3}, Case{1, 3, -3}, Case{7, 0, 7}}) {
        SCOPED_TRACE(::testing::Message() << c.energy << " energy, length " << c.length);
        energy.set_count(c.energy);
        finish_work({.received_count = 1, .length = c.length}, records(axe));
        EXPECT_EQ(energy.count(), c.energy_after);
    }
}

TEST_F(WorkRules, TheReceivedAmountGrowsWithTheToolLevelOnlyWhenAsked) {
    struct Case {
        bool by_tool_level;
        int64_t upgrade_level;
        int64_t received;
    };
    // The amount is received_count x (1 + level): 2 x 3 = 6 at level 2 and 2 x 1 = 2 at level 0.
    // finish_work() returns this amount as well as adding it.
    for (const Case& c : {Case{true, 2, 6}, Case{false, 2, 2}, Case{true, 0, 2}}) {
        SCOPED_TRACE(::testing::Message() << "by level " << c.by_tool_level << ", level " << c.upgrade_level);
        wood.set_count(0);
        const WorkTerms terms{.received_count = 2, .received_by_tool_level = c.by_tool_level};
        EXPECT_EQ(received_amount(terms, c.upgrade_level), c.received);
        EXPECT_EQ(finish_work(terms, records(axe, c.upgrade_level)), c.received);
        EXPECT_EQ(wood.count(), c.received);
    }
}

TEST_F(WorkRules, WithoutEnergyOrToolPointRecordsTheRestStillHappens) {
    // The records left out are skipped without stopping the rest, and the fixture's own energy and
    // points stay as they were.
    const int64_t received = finish_work({.received_count = 3, .length = 2}, {.used = axe, .received = wood});
    EXPECT_EQ(received, 3);
    EXPECT_EQ(wood.count(), 3);
    EXPECT_EQ(axe.durability, 9);
    EXPECT_EQ(energy.count(), 100);
    EXPECT_EQ(points.count(), 0);
}

TEST_F(WorkRules, ARunNeedsTwiceItsLengthInEnergyAndItsPieces) {
    struct Case {
        const char* name;
        bool tool;
        int64_t count, use_count, energy, length;
        bool energy_record;
        bool energy_enough, items_enough;
    };
    // A missing energy record counts as zero energy: a length of 0 needs 0 and may start, a length
    // of 1 needs 2 and may not. The two answers are kept apart, so a caller can tell which one
    // blocks the run.
    const Case cases[] = {
        {"exactly twice the length", true, 1, 1, 6, 3, true, true, true},
        {"one short", true, 1, 1, 5, 3, true, false, true},
        {"no energy record, a run of length 0", true, 1, 1, 0, 0, false, true, true},
        {"no energy record", true, 1, 1, 0, 1, false, false, true},
        {"no piece of the tool", true, 0, 1, 100, 3, true, true, false},
        {"a tool needs one piece whatever use_count", true, 1, 3, 100, 3, true, true, true},
        {"material: use_count pieces", false, 3, 3, 100, 3, true, true, true},
        {"material: too few", false, 2, 3, 100, 3, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemData& item = c.tool ? axe : stone;
        item.set_count(c.count);
        energy.set_count(c.energy);
        const WorkAvailability availability = work_availability({.use_count = c.use_count, .length = c.length}, item,
                                                                c.energy_record ? &energy : nullptr);
        EXPECT_EQ(availability.energy_enough, c.energy_enough);
        EXPECT_EQ(availability.items_enough, c.items_enough);
        EXPECT_EQ(availability.available(), c.energy_enough && c.items_enough);
    }
}

// Designers' values and upgrade levels no play reaches saturate at the limit of counts.
TEST_F(WorkRules, OutsizedTermsSaturateInsteadOfOverflowing) {
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLevel = count_math::limit;
    // Doubling this length, or multiplying this count by the level, would overflow 64 bits, so the
    // rules have to limit the values as they calculate.
    const WorkTerms by_level{.received_count = kHuge, .received_by_tool_level = true, .length = kHuge};
    EXPECT_EQ(received_amount(by_level, kLevel), count_math::limit);
    EXPECT_FALSE(work_availability(by_level, axe, &energy).energy_enough);

    wood.set_count(count_math::limit - 1);
    axe.max_durability = kHuge;
    // One use left and a second piece in stock make the finish start a fresh piece, which brings
    // the oversized maximum and level into play.
    axe.durability = 1;
    axe.set_count(2);
    finish_work(by_level, records(axe, kLevel));
    EXPECT_EQ(wood.count(), count_math::limit);
    EXPECT_EQ(energy.count(), -count_math::limit);
    EXPECT_EQ(axe.durability, count_math::limit);  // the fresh piece's upgraded maximum, capped

    stone.set_count(5);
    // A negative use_count adds pieces instead of taking them. Subtracting the smallest 64-bit
    // value from 5 would overflow, so the count stops at the upper limit.
    finish_work({.use_count = std::numeric_limits<int64_t>::min(), .received_count = 1}, records(stone));
    EXPECT_EQ(stone.count(), count_math::limit);
}

TEST_F(WorkRules, ReadyingAToolRefillsOnlyAnOwnedSpentPieceAndCapsTheRest) {
    struct Case {
        const char* name;
        bool tool;
        int64_t max_durability, durability, count, upgrade_level;
        int64_t durability_after;
    };
    // Only a piece with no uses left is refilled, and only if it is owned; 4 uses of 10 stay 4.
    // The cap uses the upgraded maximum cut to whole uses, so at level 1 a maximum of 7 allows 8
    // and a durability of 9 is lowered to it.
    const Case cases[] = {
        {"an owned spent piece starts fresh", true, 10, 0, 1, 0, 10},
        {"below zero counts as spent", true, 10, -2, 1, 0, 10},
        {"a tool not owned stays empty", true, 10, 0, 0, 0, 0},
        {"a piece in use keeps its uses", true, 10, 4, 1, 0, 4},
        {"above the maximum is capped", true, 10, 25, 1, 0, 10},
        {"the maximum with the upgrade bonus, 8.4 taken as 8", true, 7, 0, 1, 1, 8},
        {"capped at the upgraded maximum", true, 7, 9, 1, 1, 8},
        {"a material is left as it is", false, 0, 5, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemData& item = used(c.tool, c.max_durability, c.durability, c.count);
        ready_tool(item, c.upgrade_level);
        EXPECT_EQ(item.durability, c.durability_after);
        EXPECT_EQ(wears_out(item), c.max_durability > 0);
    }
}

}  // namespace
}  // namespace orvik
