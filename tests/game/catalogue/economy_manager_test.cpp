/*
 * Price tiers are derived by one pass over the records below an EconomyManager. Tier 0 is the
 * record's price_base plus, for each resource, its count times tier 0 of the record with that id;
 * every further tier is the one before times price_tier_percent, 1.56 unless a test sets it.
 * Records are worked through in scene order and read whatever tier 0 their resources hold at that
 * moment. Goods placed before their materials therefore lag one pass behind, which several tests
 * rely on.
 */
#include "game/catalogue/economy_manager.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/economy_item_resource_data.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;

// The parent may be the manager or a plain Node below it. The length of the tier list matters as
// well as its values, since it sets how many tiers are derived.
EconomyItemData& add_record(Node& parent, const std::string& id, double price_base,
                            std::vector<double> tiers = {0, 0, 0, 0, 0}) {
    auto& record = parent.make_child<EconomyItemData>();
    record.id = id;
    record.price_base = price_base;
    record.price_tier = std::move(tiers);
    return record;
}

void add_resource(EconomyItemData& record, const std::string& id, double count) {
    auto& resource = record.make_child<EconomyItemResourceData>();
    resource.id = id;
    resource.count = count;
}

void expect_tiers(const EconomyItemData& record, const std::vector<double>& expected) {
    // The size is asserted first because the loop indexes the record's list by the expected
    // length.
    ASSERT_EQ(record.price_tier.size(), expected.size()) << record.id;
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_DOUBLE_EQ(record.price_tier[k], expected[k]) << record.id << " tier " << k;
}

TEST(EconomyManager, TiersGrowByTheFactorFromBaseAndResources) {
    EconomyManager manager;
    auto& wood = add_record(manager, "drewno", 10);
    auto& board = add_record(manager, "wood_board", 0);
    add_resource(board, "drewno", 2);
    auto& stick = add_record(manager, "patyk", 1);
    add_resource(stick, "drewno", 0.5);
    // Only direct resource children count.
    board.make_child<Node>().make_child<EconomyItemResourceData>().id = "drewno";
    manager.update_all_items();

    // Wood is 10, the board 0 + 2 × 10 = 20 and the stick 1 + 0.5 × 10 = 6. The wood comes first
    // in the scene, so one pass is enough for all three.
    expect_tiers(wood, {10, 15.6, 24.336, 37.96416, 59.2240896});
    expect_tiers(board, {20, 31.2, 48.672, 75.92832, 118.4481792});
    expect_tiers(stick, {6, 9.36, 14.6016, 22.778496, 35.53445376});
}

TEST(EconomyManager, ARecordReadsItsResourcesAsThePassFindsThem) {
    EconomyManager manager;
    auto& board = add_record(manager, "wood_board", 0, {20, 0, 0, 0, 0});
    add_resource(board, "drewno", 2);
    // Stored by the last pass at a base of 10; the designers have since raised it to 12.
    auto& wood = add_record(manager, "drewno", 12, {10, 15.6, 24.336, 37.96416, 59.2240896});

    // The board is derived before the wood and reads the stored 10, giving 2 × 10 = 20. The second
    // pass finds the 12 that the first one stored and gives 24.
    manager.update_all_items();
    EXPECT_DOUBLE_EQ(board.price_tier[0], 20);  // the old tier 0 of the wood
    EXPECT_DOUBLE_EQ(wood.price_tier[0], 12);
    manager.update_all_items();
    EXPECT_DOUBLE_EQ(board.price_tier[0], 24);
    EXPECT_DOUBLE_EQ(board.price_tier[1], 24 * 1.56);
}

TEST(EconomyManager, ALaterRecordOfAnIdTakesThePlaceOfTheEarlierOne) {
    EconomyManager manager;
    auto& board = add_record(manager, "wood_board", 1);
    add_resource(board, "drewno", 1);
    auto& first_wood = add_record(manager, "drewno", 5);
    auto& group = manager.make_child<Node>();
    auto& second_wood = add_record(group, "drewno", 7);
    // Despite its name the value is a plain factor: 2.0 doubles the price from tier to tier.
    manager.price_tier_percent = 2.0;
    manager.update_all_items();

    // The first wood is left out of the pass; the board, first in order, read the second
    // wood before it was derived.
    expect_tiers(first_wood, {0, 0, 0, 0, 0});
    expect_tiers(second_wood, {7, 14, 28, 56, 112});
    // The second wood still held 0 when the board read it, so the board stays at its base: 1 + 1 ×
    // 0 = 1.
    expect_tiers(board, {1, 2, 4, 8, 16});
}

TEST(EconomyManager, AResourceWithoutARecordCountsNothingAndIsLoggedOncePerPass) {
    LogCapture log;
    EconomyManager manager;
    auto& nail = add_record(manager, "gwozdz", 1);
    add_resource(nail, "zelazo", 3);
    auto& board = add_record(manager, "wood_board", 2);
    add_resource(board, "zelazo", 1);
    manager.update_all_items();

    EXPECT_DOUBLE_EQ(nail.price_tier[0], 1);
    EXPECT_DOUBLE_EQ(board.price_tier[0], 2);
    // Two records ask for "zelazo" in the same pass, yet a single line is expected.
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "EconomyManager EconomyManager: no price record for resource \"zelazo\"; counted as 0"});
}

TEST(EconomyManager, ARecordKeepsTheNumberOfTiersItHas) {
    EconomyManager manager;
    // Two stored tiers give two derived ones, 10 and 10 × 1.56, with the old values replaced.
    auto& wood = add_record(manager, "drewno", 10, {1, 1});
    auto& board = add_record(manager, "wood_board", 3, {});
    add_resource(board, "wood_board", 1);  // a record without tiers is worth nothing
    manager.update_all_items();
    expect_tiers(wood, {10, 15.6});
    expect_tiers(board, {});
}

// The switch is read as frames go by, so this test needs a manager inside a running tree.
class EconomyUpdateSwitch : public GameFixture {};

TEST_F(EconomyUpdateSwitch, DerivesOnceOnTheNextFrameAndClearsItself) {
    auto& manager = tree.root().make_child<EconomyManager>();
    auto& wood = add_record(manager, "drewno", 10);
    tree.step(1.0 / 60.0);
    // A frame with the switch off derives nothing; the tiers stay at the zeros they were given.
    EXPECT_DOUBLE_EQ(wood.price_tier[0], 0);

    manager.update = true;
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(manager.update);
    EXPECT_DOUBLE_EQ(wood.price_tier[1], 15.6);

    wood.price_base = 20;
    tree.step(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(wood.price_tier[0], 10);  // no further pass without the switch
}

}  // namespace
}  // namespace orvik
