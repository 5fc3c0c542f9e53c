/*
 * Drop tables are tested through get_items, which puts the always-given units first and then draws
 * a random number of copies from a bag. The bag holds as many copies of an entry as its chance
 * count and outlives the call: it is refilled only once it is empty, so the results of one call
 * depend on those before it. An entry's max_count limits what one call may give of it, but a draw
 * over that limit still uses up its copy. The counts in these tests are chosen so that the bag
 * sizes can be worked out exactly, whatever the random order.
 */
#include "game/catalogue/drop_item_manager.hpp"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/drop_item_data.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;

// The two counts bound the number of draws in one call; equal values make that number fixed. The
// table starts outside any tree.
std::unique_ptr<DropItemManager> make_table(int min_count, int max_count) {
    auto table = std::make_unique<DropItemManager>();
    table->get_min_count = min_count;
    table->get_max_count = max_count;
    return table;
}

// By default an entry gives at most one drawn unit per call and no always-given ones. The table
// owns the entry, so the returned reference lasts only until the entry is removed and freed or the
// table goes.
DropItemData& add_entry(DropItemManager& table, const std::string& id, int chance, int max_count = 1, int always = 0) {
    auto& entry = table.make_child<DropItemData>();
    entry.set_name(id);
    entry.id = id;
    entry.set_chance_count(chance);
    entry.max_count = max_count;
    entry.set_always_count(always);
    return entry;
}

std::vector<std::string> ids(const DropItemManager::Entries& result) {
    std::vector<std::string> out;
    // An element can be empty when its entry was freed after the fill; the marker text makes that
    // visible instead of reading through null.
    for (const auto& entry : result) out.push_back(entry ? entry->id : "<freed>");
    return out;
}

TEST(DropItemManager, TheBagIsDrawnOutAcrossCallsAndRefilledOnlyWhenEmpty) {
    auto table = make_table(5, 5);
    add_entry(*table, "patyk", 10);
    EXPECT_TRUE(table->table().empty());

    // The fill is 10 copies and a call draws 5, so the bag goes from 10 to 5 to 0, then is
    // refilled to 10 and drawn down to 5 again. Those five draws still give one patyk, because
    // max_count is 1.
    const size_t bag_after[] = {5, 0, 5, 0};
    for (size_t call = 0; call < 4; ++call) {
        EXPECT_EQ(ids(table->get_items()), std::vector<std::string>{"patyk"}) << "call " << call;
        EXPECT_EQ(table->table().size(), bag_after[call]) << "call " << call;
    }
}

TEST(DropItemManager, EveryFillGivesEachEntryAsOftenAsItsWeight) {
    auto table = make_table(1, 1);
    // Weights 1 and 3 make a fill of 4 copies, and one draw per call empties it in four calls. The
    // limit of 5 never cuts in, so the counts must match the weights exactly, in whatever order
    // they come.
    add_entry(*table, "A", 1, 5);
    add_entry(*table, "B", 3, 5);
    for (int fill = 0; fill < 25; ++fill) {
        std::map<std::string, int> counts;
        for (int call = 0; call < 4; ++call) {
            for (const std::string& id : ids(table->get_items())) ++counts[id];
        }
        EXPECT_EQ(counts, (std::map<std::string, int>{{"A", 1}, {"B", 3}})) << "fill " << fill;
        EXPECT_TRUE(table->table().empty());
    }
}

TEST(DropItemManager, AlwaysGivenUnitsComeFirstLastEntryInFrontAndAreNeverDrawn) {
    auto table = make_table(3, 3);
    // X and Y have the same weight as patyk, but an entry with an always count puts no copies into
    // the bag. All three draws are therefore patyk, after Y once and X twice.
    add_entry(*table, "X", 10, 1, 2);
    add_entry(*table, "patyk", 10, 5);
    add_entry(*table, "Y", 10, 1, 1);
    for (int call = 0; call < 10; ++call) {
        EXPECT_EQ(ids(table->get_items()), (std::vector<std::string>{"Y", "X", "X", "patyk", "patyk", "patyk"}));
        for (const auto& copy : table->table()) EXPECT_EQ(copy->id, "patyk");
    }
}

TEST(DropItemManager, ADrawThatHitsACappedEntryGivesNothingButUsesTheCopy) {
    auto table = make_table(3, 3);
    add_entry(*table, "patyk", 10, 1);
    add_entry(*table, "zelazo", 10, 0);  // never given by a draw, yet its copies are used up
    for (int call = 0; call < 6; ++call) {
        // A full bag holds 10 + 10 = 20 copies, and an empty one will be refilled to that on the
        // next call. Six calls of three draws use 18 copies, so the bag never runs out in the
        // middle of a call.
        const size_t bag_before = table->table().empty() ? 20 : table->table().size();
        const std::vector<std::string> got = ids(table->get_items());
        EXPECT_LE(got.size(), 1u);
        for (const std::string& id : got) EXPECT_EQ(id, "patyk");
        EXPECT_EQ(table->table().size(), bag_before - 3) << "call " << call;
    }
}

TEST(DropItemManager, NoDrawsOrNoWeightedEntriesLeaveOnlyTheAlwaysGivenUnits) {
    auto none = make_table(0, 0);
    add_entry(*none, "patyk", 10);
    add_entry(*none, "X", 1, 1, 2);
    EXPECT_EQ(ids(none->get_items()), (std::vector<std::string>{"X", "X"}));
    // With zero draws the bag is not even filled.
    EXPECT_TRUE(none->table().empty());

    auto unweighted = make_table(1, 5);
    // A chance of 0 gives no copies and X is always given, so the bag stays empty after a fill.
    // The draws must then end instead of trying to refill it forever.
    add_entry(*unweighted, "patyk", 0);
    add_entry(*unweighted, "X", 1, 1, 1);
    EXPECT_EQ(ids(unweighted->get_items()), std::vector<std::string>{"X"});

    auto empty = make_table(1, 5);
    EXPECT_TRUE(empty->get_items().empty());
    EXPECT_EQ(empty->get_first_item_data(), nullptr);
}

TEST(DropItemManager, TheNumberOfDrawsCoversItsRangeInEitherOrder) {
    for (const auto& [min_count, max_count] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}}) {
        auto table = make_table(min_count, max_count);
        // With a limit as high as the weight, no draw is dropped and the size of the result equals
        // the number of draws. The 200 calls take at most 600 copies, fewer than the 1000 in one
        // fill.
        add_entry(*table, "patyk", 1000, 1000);
        std::map<size_t, int> sizes;
        for (uint64_t seed = 0; seed < 200; ++seed) {
            table->set_fixed_seed(seed);
            ++sizes[table->get_items().size()];
        }
        EXPECT_EQ(sizes.size(), 4u) << min_count << ".." << max_count;  // 0, 1, 2 and 3 draws all occur
        EXPECT_EQ(sizes.begin()->first, 0u);
        EXPECT_EQ(sizes.rbegin()->first, 3u);
    }
}

TEST(DropItemManager, AFixedSeedRepeatsTheDraw) {
    auto table = make_table(2, 2);
    add_entry(*table, "A", 50, 2);
    add_entry(*table, "B", 50, 2);
    table->set_fixed_seed(7);
    const std::vector<std::string> first = ids(table->get_items());
    // The twin is built anew with the same entries in the same order, so the seed is all that ties
    // its result to the first. A limit of 2 equals the number of draws, so none is dropped.
    auto twin = make_table(2, 2);
    add_entry(*twin, "A", 50, 2);
    add_entry(*twin, "B", 50, 2);
    twin->set_fixed_seed(7);
    EXPECT_EQ(ids(twin->get_items()), first);
}

TEST(DropItemManager, ATableInATreeSeededAlikeDrawsTheSameRewards) {
    std::vector<std::vector<std::string>> draws[2];
    for (auto& run : draws) {
        SceneTree tree;
        // The table gets no fixed seed here, so equal results have to come from the seeds of the
        // tree. They are set before the table is added.
        tree.random_seeds().seed(7);
        auto& table = tree.root().add_child(make_table(1, 3));
        add_entry(table, "A", 50, 3);
        add_entry(table, "B", 50, 3);
        for (int call = 0; call < 10; ++call) run.push_back(ids(table.get_items()));
    }
    EXPECT_EQ(draws[0], draws[1]);
}

TEST(DropItemManager, AnEntryFreedAfterTheFillIsNeverGiven) {
    auto table = make_table(4, 4);
    DropItemData& gone = add_entry(*table, "zelazo", 2, 5);
    add_entry(*table, "patyk", 2, 5);
    EXPECT_EQ(table->get_items().size(), 4u);  // a whole fill
    // The bag is empty at this point, so the new entry takes part in the next fill: 2 + 2 + 1 = 5
    // copies.
    add_entry(*table, "cebula", 1, 5);
    table->get_min_count = 1;
    table->get_max_count = 1;
    table->get_items();  // refills with five copies and uses one
    // Ownership passes to the caller, so the reset destroys the entry while its copies may still
    // lie in the bag. The reference must not be used after it.
    std::unique_ptr<Node> freed = table->remove_child(gone);
    freed.reset();
    size_t given = 0;
    for (int call = 0; call < 4; ++call) {
        for (const std::string& id : ids(table->get_items())) {
            EXPECT_NE(id, "<freed>");
            ++given;
        }
    }
    EXPECT_TRUE(table->table().empty());
    // Two of the five copies were zelazo and at most one of them went in the first draw, so at
    // least one of the four left belongs to the freed entry and gives nothing.
    EXPECT_LE(given, 3u);
}

TEST(DropItemManager, OversizedCountsAreHeldToTheLimit) {
    LogCapture log;
    DropItemData entry;
    entry.set_chance_count(2000000000);
    entry.set_always_count(50000);
    EXPECT_EQ(entry.chance_count(), DropItemData::max_copies);
    EXPECT_EQ(entry.always_count(), DropItemData::max_copies);
    // One line for each of the two values that were cut down.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(DropItemManager, TheFirstEntryIsTheFirstDropEntryChild) {
    DropItemManager table;
    // A plain Node comes first among the children, so the search has to go by class and not by
    // position.
    table.make_child<Node>();
    DropItemData& first = add_entry(table, "patyk", 1);
    add_entry(table, "zelazo", 1);
    EXPECT_EQ(table.get_first_item_data(), &first);
}

class DropEntryHandle : public GameFixture {};

TEST_F(DropEntryHandle, IsFetchedWhenTheEntryEntersTheGame) {
    ItemData& stick = add_item("patyk", 0);
    auto table = std::make_unique<DropItemManager>();
    DropItemData& known = add_entry(*table, "patyk", 1);
    DropItemData& unknown = add_entry(*table, "no_such_item", 1);
    EXPECT_EQ(known.item_data_handle(), nullptr);

    // The table moves into the tree, but the entries stay where they are in memory, so the
    // references taken before remain good.
    tree.root().add_child(std::move(table));
    EXPECT_EQ(known.item_data_handle(), &stick);
    EXPECT_EQ(unknown.item_data_handle(), nullptr);
}

}  // namespace
}  // namespace orvik
