/*
 * Tests how item records are loaded from the save file, written back and found by id or tool type.
 * A run loads once, and saving is allowed only after that load went well or found no file; after a
 * failed load the file on disk stays as it was. Records keep their designer values where the file
 * says nothing. Tests that go through a table of files build a new GameWorld for each row, because
 * a world that has loaded refuses to load again.
 */
#include "game/state/item_data_container.hpp"

#include <gtest/gtest.h>
#include <random>

#include "engine/json.hpp"
#include "game/state/count_math.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// Logged by save_game() when nothing was loaded before, and equally after a load that failed.
constexpr const char* kRefused = "nie mozna zapisac, nie było jeszcze proby odczytu";

using testing::GameFixture;
using testing::GameWorld;

class ItemStore : public GameFixture {};

TEST_F(ItemStore, NewSlotLoadsNothingAndFirstSaveWritesDesignerCounts) {
    add_item("coin", 100);
    add_item("akcja", 100, 100).durability = 0;
    add_item("siekiera", 1).durability = 50;
    // There is no file yet, and that counts as loaded, so the save below is allowed.
    items.first_start();
    EXPECT_EQ(items.save_path(), "item_data.save");
    EXPECT_TRUE(items.gra_wczytana());
    EXPECT_TRUE(log.lines().empty());

    items.save_game();
    // The members stand in the order the records were added, not sorted by id, all on one line
    // with a newline at the end.
    EXPECT_EQ(read_file("item_data.save"),
              R"({"coin":{"count":100,"durability":0},"akcja":{"count":100,"durability":0},)"
              R"("siekiera":{"count":1,"durability":50}})"
              "\n");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ItemData: save"});
}

TEST_F(ItemStore, SaveBeforeAnyLoadIsRefused) {
    add_item("coin", 100);
    write_file("item_data.save", R"({"coin":{"count":5,"durability":0}})");
    // Without the refusal, the designer's 100 would replace the player's 5 in the file.
    items.save_game();
    EXPECT_EQ(log.lines(), std::vector<std::string>{kRefused});
    EXPECT_EQ(read_file("item_data.save"), R"({"coin":{"count":5,"durability":0}})");
}

TEST_F(ItemStore, LoadAppliesMembersByTheRules) {
    ItemData& coin = add_item("coin", 100);
    ItemData& energy = add_item("akcja", 100, 100);
    ItemData& axe = add_item("siekiera", 1);
    axe.durability = 50;
    ItemData& spade = add_item("lopata", 2);
    spade.durability = 30;
    // Each member tries one rule: a negative count is kept, 250.7 is cut to the cap of 100, an id
    // without a record is skipped, a missing durability leaves the designer's 50, and lopata takes
    // both of its values.
    write_file("item_data.save",
               R"({"coin":{"count":-12,"durability":0},"akcja":{"count":250.7,"durability":0},)"
               R"("removed_item":{"count":9},"siekiera":{"count":3},"lopata":{"count":4,"durability":17}})");
    items.first_start();

    EXPECT_EQ(log.lines(), std::vector<std::string>{"ItemData: load"});
    EXPECT_EQ(coin.count(), -12);
    EXPECT_EQ(energy.count(), 100);  // clamped at max_count
    EXPECT_EQ(axe.count(), 3);
    EXPECT_EQ(axe.durability, 50);  // no "durability": the designer value stays
    EXPECT_EQ(spade.durability, 17);

    items.save_game();
    // removed_item has no record, so the first save after the load drops it from the file.
    EXPECT_EQ(read_file("item_data.save"),
              R"({"coin":{"count":-12,"durability":0},"akcja":{"count":100,"durability":0},)"
              R"("siekiera":{"count":3,"durability":50},"lopata":{"count":4,"durability":17}})"
              "\n");
}

// A repeated record must not rewrite the player's count: the save writes the record the load filled.
TEST_F(ItemStore, DuplicateIdsLoadAndSaveTheFirstRecordAndAreTold) {
    ItemData& first = add_item("coin", 10);
    add_item("akcja", 5);
    ItemData& second = add_item("coin", 0);
    write_file("item_data.save", R"({"coin":{"count":36,"durability":0}})");
    items.first_start();
    EXPECT_EQ(first.count(), 36);
    // The repeated record is left out of the load and keeps its designer count of 0.
    EXPECT_EQ(second.count(), 0);
    EXPECT_EQ(items.get_item_data("coin"), &first);
    // The warning is the first line in the log and names both records by path, so the repeated one
    // can be found.
    EXPECT_EQ(log.lines().front(), "ItemData: the record " + second.path() +
                                       " repeats the id \"coin\"; only the first, " + first.path() +
                                       ", is loaded and saved");

    items.save_game();
    EXPECT_EQ(read_file("item_data.save"), R"({"coin":{"count":36,"durability":0},"akcja":{"count":5,"durability":0}})"
                                           "\n");
}

TEST_F(ItemStore, SecondLoadIsRefusedAndKeepsLiveCounts) {
    ItemData& coin = add_item("coin", 100);
    write_file("item_data.save", R"({"coin":{"count":5}})");
    items.first_start();
    // Stands for play after the load. A second load that went through would put the count back to
    // 5 and lose that progress.
    coin.set_count(60);
    items.load_game();
    EXPECT_EQ(coin.count(), 60);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ItemData: load", "gra nie moze zostac wczytana drugi raz"}));
}

TEST_F(ItemStore, DamagedFileIsNeverOverwrittenInThatRun) {
    struct Case {
        const char* file;
        int64_t coin_after;  // members before the fault are applied
    };
    // Members are applied in file order but each is checked whole first. A bad durability leaves
    // coin at 100 although its count was readable, while in the last row coin has already become 7
    // when the null in akcja fails the load.
    const Case cases[] = {
        {"not json at all", 100},
        {"", 100},
        {"[1,2,3]", 100},
        {R"({"coin":5})", 100},
        {R"({"coin":{"durability":3}})", 100},
        {R"({"coin":{"count":"5"}})", 100},
        {R"({"coin":{"count":5,"durability":"x"}})", 100},
        {R"({"coin":{"count":7},"akcja":{"count":null}})", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameWorld run;
        ItemData& coin = run.add_item("coin", 100);
        run.add_item("akcja", 50);
        run.write_file("item_data.save", c.file);
        run.items.first_start();
        EXPECT_FALSE(run.items.gra_wczytana());
        EXPECT_EQ(coin.count(), c.coin_after);
        ASSERT_EQ(run.log.lines().size(), 1u);
        EXPECT_EQ(run.log.lines()[0].rfind("ItemData: cannot read item_data.save: ", 0), 0u) << run.log.lines()[0];

        run.log.clear();
        // Saved twice, because the refusal must last for the whole run and not be used up by the
        // first attempt.
        run.items.save_game();
        run.items.save_game();
        EXPECT_EQ(run.log.lines(), (std::vector<std::string>{kRefused, kRefused}));
        EXPECT_EQ(run.read_file("item_data.save"), c.file);
    }
}

// Numbers no play could reach load within the range of counts, so what the game adds to them
// next saturates instead of wrapping, and the save holds what was loaded.
TEST_F(ItemStore, OutlandishNumbersLoadWithinTheCountRange) {
    struct Case {
        const char* name;
        const char* file;
        // What the game does right after the load, as a pointer to a container method. With
        // nullptr the loaded values are checked as they are.
        void (ItemDataContainer::*then)();
        const char* id;
        int64_t count_after;
        int64_t durability_after;
    };
    // In the first row the count loads no higher than the limit, and the pack added on top has to
    // stop there too. In the second the clock loads as a very negative count, and fish_event()
    // sets it to a full event_length.
    const Case cases[] = {
        {"a coin count near the top, then a pack", R"({"coin":{"count":9223372036854775000}})",
         &ItemDataContainer::daj_money_pack_3, "coin", count_math::limit, 0},
        {"a fish clock far below zero starts a new event", R"({"event_time":{"count":-1e300}})",
         &ItemDataContainer::fish_event, "event_time", ItemEffects::event_length, 0},
        {"a huge count and durability", R"({"siekiera":{"count":1e300,"durability":1e300}})", nullptr, "siekiera",
         count_math::limit, count_math::limit},
        {"a durability far below zero", R"({"siekiera":{"count":-1e19,"durability":-1e300}})", nullptr, "siekiera",
         -count_math::limit, -count_math::limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld run;
        for (const char* id : {"coin", "event_time", "siekiera"}) run.add_item(id, 1);
        run.write_file("item_data.save", c.file);
        // Slot 1's items live in item_data.save, so starting slot 1 loads the file written above.
        run.manager.start_game("1");
        if (c.then) (run.items.*c.then)();
        const ItemData& record = *run.items.get_item_data(c.id);
        EXPECT_EQ(record.count(), c.count_after);
        EXPECT_EQ(record.durability, c.durability_after);
        run.items.save_game();
        // The saved text is parsed again to show that these large numbers come back from the file
        // as the same integers.
        const std::optional<Variant> saved = parse_json_file(run.read_file("item_data.save"));
        ASSERT_TRUE(saved && saved->is_dictionary());
        const DictionaryPtr& entry = saved->as_dictionary()->get(c.id).as_dictionary();
        // get() on a missing or malformed entry would leave nothing to look into, so the test ends
        // here before the pointer is used.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->get("count").as_int(), c.count_after);
        EXPECT_EQ(entry->get("durability").as_int(), c.durability_after);
    }
}

// The members after a NUL or on a second line would be lost by a save, so the file is not taken.
TEST_F(ItemStore, ANulOrASecondLineMakesTheFileDamaged) {
    using namespace std::string_literals;
    // The s suffix makes std::string literals that keep their full length. As a plain C string the
    // first text would end at the NUL, and the test would write a perfectly good file.
    for (const std::string& file : {"{\"coin\":{\"count\":7}}\0,\"rubin\":{\"count\":3}}\n"s,
                                    "{\"coin\":{\"count\":7}}\n{\"rubin\":{\"count\":3}}\n"s}) {
        GameWorld run;
        ItemData& coin = run.add_item("coin", 100);
        run.write_file("item_data.save", file);
        run.items.first_start();
        run.items.save_game();
        // The first object is complete and says 7, but nothing of it is applied, because the text
        // is rejected as a whole.
        EXPECT_EQ(coin.count(), 100);
        ASSERT_EQ(run.log.lines().size(), 2u);
        EXPECT_EQ(run.log.lines()[0].rfind("ItemData: cannot read item_data.save: ", 0), 0u) << run.log.lines()[0];
        EXPECT_EQ(run.read_file("item_data.save"), file);
    }
}

// An item since removed from the game is skipped whatever its member holds, as every unknown id is.
TEST_F(ItemStore, AMalformedMemberOfAnIdWithoutARecordIsSkipped) {
    // The same shapes make the file damaged when the id has a record; compare {"coin":5} in the
    // damaged-file cases.
    for (const char* removed :
         {"5", "null", R"({"durability":3})", R"({"count":"5"})", R"({"count":1,"durability":"x"})"}) {
        SCOPED_TRACE(removed);
        GameWorld run;
        ItemData& coin = run.add_item("coin", 100);
        // The malformed member comes before coin, so coin reaching 7 shows that reading goes on
        // past it.
        run.write_file("item_data.save", std::string(R"({"removed_item":)") + removed + R"(,"coin":{"count":7}})");
        run.items.first_start();
        EXPECT_TRUE(run.items.gra_wczytana());
        EXPECT_EQ(coin.count(), 7);
        run.items.save_game();
        EXPECT_EQ(run.log.lines(), (std::vector<std::string>{"ItemData: load", "ItemData: save"}));
        EXPECT_EQ(run.read_file("item_data.save"), "{\"coin\":{\"count\":7,\"durability\":0}}\n");
    }
}

TEST_F(ItemStore, FindsByToolTypeInGroupOrderAndNeverForNone) {
    ItemData& axe = add_item("siekiera", 1);
    axe.tool_type = ItemData::TOOL_TYPE::axe;
    add_item("coin", 1);
    ItemData& golden_axe = add_item("zlota_siekiera", 1);
    golden_axe.tool_type = ItemData::TOOL_TYPE::axe;
    // Compares pointers, so these must be the live records themselves, in the order they were
    // added.
    EXPECT_EQ(items.get_item_by_tool_type(ItemData::TOOL_TYPE::axe), (std::vector<ItemData*>{&axe, &golden_axe}));
    // Asking for none gives an empty list, although coin was added without setting a tool type.
    EXPECT_TRUE(items.get_item_by_tool_type(ItemData::TOOL_TYPE::none).empty());
    EXPECT_TRUE(items.get_item_by_tool_type(ItemData::TOOL_TYPE::spade).empty());
}

// The id index must always agree with a plain scan of the group.
TEST_F(ItemStore, IdIndexAgreesWithAScanAsRecordsJoinLeaveAndChangeId) {
    // Five ids for up to 300 records make duplicates common, and the empty id takes part too, so
    // the index often has to choose among several records.
    const std::vector<std::string> ids = {"coin", "akcja", "rubin", "bonus", ""};
    // The reference answer: the first record in group order with that id, or nullptr. This is the
    // same rule as for duplicate ids in a load.
    const auto scan = [&](const std::string& id) -> ItemData* {
        for (Node* node : tree.nodes_in_group("item_data")) {
            auto* record = dynamic_cast<ItemData*>(node);
            if (record && record->id() == id) return record;
        }
        return nullptr;
    };
    const auto check = [&](int step) {
        for (const std::string& id : ids)
            EXPECT_EQ(items.get_item_data(id), scan(id)) << "step " << step << " id " << id;
    };

    // A node of the group that is not a record is skipped.
    tree.root().make_child<Node>("Stranger").add_to_group("item_data");
    // A fixed seed gives the same sequence in each run, so a failure at a given step can be
    // repeated.
    std::mt19937 random(7);
    std::vector<ItemData*> placed;
    for (int step = 0; step < 300; ++step) {
        switch (random() % 4) {
        case 0: placed.push_back(&add_item(ids[random() % ids.size()], 1)); break;
        case 1:
            // The new id may equal the old one or belong to another record, so a record can start
            // or stop hiding a later duplicate.
            if (!placed.empty()) placed[random() % placed.size()]->set_id(ids[random() % ids.size()]);
            break;
        case 2:  // leaves and joins again, now last in group order
            // remove_child() hands over ownership and add_child() takes it back, so the node lives
            // on and its pointer in placed stays good.
            if (!placed.empty()) items.add_child(items.remove_child(*placed[random() % placed.size()]));
            break;
        case 3:
            if (!placed.empty()) {
                const size_t i = random() % placed.size();
                placed[i]->queue_free();
                // The pointer leaves placed before the step that frees the node, so no later round
                // can pick a dead record.
                placed.erase(placed.begin() + static_cast<long>(i));
                tree.step(0.0);
            }
            break;
        }
        // Checked after each change and not just at the end, so the reported step is the one that
        // broke the index.
        check(step);
    }
}

}  // namespace
}  // namespace orvik
