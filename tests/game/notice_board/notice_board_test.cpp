/*
 * Opens notice boards through the fixture and checks what their pages show, what a delivery moves
 * between the item counts, and which order set is stored for each page. An order is a set index
 * into a pool, kept under the board's id and the page's position, so reopening or restarting must
 * find the same index and only a delivery or an unusable stored value leads to a new draw. Pages
 * share the item counts, so a delivery on one page can change what another can deliver.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/notice_board/notice_board_fixture.hpp"

namespace orvik::testing {
namespace {

TEST_F(NoticeBoardTest, TheFirstOpeningStoresAnOrderPerPageAndReopeningShowsTheSame) {
    open("rynek", {"trzy", "trzy", "trzy"});
    ASSERT_EQ(menu->pages().size(), 3u);
    EXPECT_TRUE(menu->visible());
    std::vector<std::vector<std::string>> first;
    for (size_t i = 0; i < 3; ++i) {
        // The save id is the board's id, an underscore and the page's position from 0, so the
        // three pages keep separate orders although they share one pool.
        EXPECT_EQ(page(i).save_id(), "rynek_" + std::to_string(i));
        EXPECT_EQ(stored_set("rynek_" + std::to_string(i)), page(i).set_index());
        first.push_back(need_ids(page(i)));
    }

    part<BaseButton>(*menu, "CloseButton").pressed.emit();
    step_seconds(kFrame);
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(menu->pages().empty());
    // One matching reopening could be a lucky draw from the same pool; five rounds over three
    // pages make that unlikely.
    for (int round = 0; round < 5; ++round) {
        open("rynek", {"trzy", "trzy", "trzy"});
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(need_ids(page(i)), first[i]) << "page " << i;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NoticeBoardTest, FulfillingPaysFromTheTiersAndAOneSetPoolOffersTheSameAgain) {
    open("tartak", {"jeden"});
    NoticeBoardPage& shown = page(0);
    ASSERT_EQ(shown.reward_views().size(), 2u);
    EXPECT_EQ(part<Label>(*shown.reward_views()[0], "Count").text(), "+15");
    EXPECT_EQ(part<Label>(*shown.need_views()[0], "Count").text(), "10 / 4");
    EXPECT_EQ(part<Sprite>(*shown.need_views()[0], "Image").texture(), "images/items/drewno.png");
    EXPECT_TRUE(marked(shown));

    int finished = 0;
    shown.finish.connect([&] { ++finished; });
    fulfil(shown);
    EXPECT_EQ(finished, 1);
    // The order asks for 4 wood and 2 nails, so 10 wood become 6 and 4 nails become 2.
    EXPECT_EQ(wood.count(), 6);
    EXPECT_EQ(nails.count(), 2);
    EXPECT_EQ(coins.count(), 15);
    EXPECT_EQ(bonus.count(), 1);
    // The new draw comes from a pool of one: the same order, with fresh counts.
    EXPECT_EQ(shown.set_index(), 0);
    EXPECT_EQ(stored_set("tartak_0"), 0);
    ASSERT_EQ(shown.need_views().size(), 2u);
    EXPECT_EQ(part<Label>(*shown.need_views()[1], "Count").text(), "2 / 2");
    EXPECT_TRUE(marked(shown));

    // This second delivery uses up the nails, 2 − 2 = 0, and leaves 6 − 4 = 2 wood, so the order
    // drawn after it cannot be met.
    fulfil(shown);
    EXPECT_FALSE(marked(shown));  // no nails left
    EXPECT_TRUE(part<BaseButton>(shown, "Button").disabled());
    fulfil(shown);  // a press that reaches the handler anyway changes nothing
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"sounds/chime.ogg", "sounds/chime.ogg"}))
        << "one chime for each order delivered";
    EXPECT_EQ(wood.count(), 2);
    EXPECT_EQ(coins.count(), 30);
    EXPECT_EQ(nails.count(), 0);
}

// The pool's set names wood twice. The later amount, 5, replaces the earlier one in its place in
// the list, so there are two views and not three.
TEST_F(NoticeBoardTest, ANeedListedTwiceKeepsItsLaterAmountForTheViewAndTheReward) {
    open("tartak", {"dwa_razy"});
    NoticeBoardPage& shown = page(0);
    EXPECT_EQ(need_ids(shown), (std::vector<std::string>{"drewno", "gwozdz"}));
    ASSERT_EQ(shown.need_views().size(), 2u);
    EXPECT_EQ(shown.need_views()[0]->need(), 5);
    // 5 wood × 2 + 1 nail × 1 at tier 0.
    EXPECT_EQ(shown.reward_views()[0]->need(), 11);
    fulfil(shown);
    // Only the later amount is taken from the stock: 10 − 5 = 5.
    EXPECT_EQ(wood.count(), 5);
}

TEST_F(NoticeBoardTest, FulfillingOnePageTakesTheMarkFromAPageThatSharedANeed) {
    // Four wood cover exactly one of the two equal orders, while the nails would do for both. Page
    // 1's delivery therefore has to make page 0 count again, though page 0 itself was not touched.
    wood.set_count(4);
    open("tartak", {"jeden", "jeden"});
    EXPECT_TRUE(marked(page(0)));
    EXPECT_TRUE(marked(page(1)));
    fulfil(page(1));
    EXPECT_FALSE(marked(page(0)));
    EXPECT_FALSE(marked(page(1)));
    EXPECT_EQ(part<Label>(*page(0).need_views()[0], "Count").text(), "0 / 4");
    // Page 0 is short of wood by now, so the coins stay at the 15 that page 1 paid.
    fulfil(page(0));
    EXPECT_EQ(coins.count(), 15);
}

// Only the position within a row of three counts: page 3 falls on 3 mod 3 = 0 and gets page 0's
// place exactly, with no second row below.
TEST_F(NoticeBoardTest, PagesLieInRowsOfThreeSoAFourthTakesTheFirstsPlace) {
    open("rynek", {"trzy", "trzy", "trzy", "trzy"});
    ASSERT_EQ(menu->pages().size(), 4u);
    EXPECT_DOUBLE_EQ(page(1).position().x - page(0).position().x, 420.0);
    EXPECT_DOUBLE_EQ(page(2).position().x - page(1).position().x, 420.0);
    EXPECT_EQ(page(3).position(), page(0).position());
}

TEST_F(NoticeBoardTest, TwoBoardsOnOnePoolKeepTheirOwnOrders) {
    // Both indices are stored before the boards open, so the orders are known and not drawn: set 2
    // asks for corn, set 0 for wood.
    store_set("rynek_0", 2);
    store_set("las_0", 0);
    open("rynek", {"trzy"});
    EXPECT_EQ(need_ids(page(0)), std::vector<std::string>{"kukurydza"});
    open("las", {"trzy"});
    EXPECT_EQ(need_ids(page(0)), std::vector<std::string>{"drewno"});
    fulfil(page(0));
    EXPECT_EQ(coins.count(), 30);
    EXPECT_EQ(stored_set("rynek_0"), 2);
    // The delivery drew a new set for this board, and which one is left to chance, so the stored
    // index is compared with the page and not with a fixed number.
    EXPECT_EQ(stored_set("las_0"), page(0).set_index());
}

TEST_F(NoticeBoardTest, AStoredSetThatNoLongerFitsThePoolIsDrawnAfresh) {
    // The pool has sets 0 to 2. The integer 3 is just past the end, 7.0 is a whole real out of
    // range, -1 lies below, "1" is text although its digit would fit, and the last is not a
    // number.
    const std::vector<Variant> damaged = {Variant(int64_t{3}), Variant(7.0), Variant(int64_t{-1}), Variant("1"),
                                          Variant(std::nan(""))};
    for (const Variant& stored : damaged) {
        SCOPED_TRACE(stored.to_text());
        store_set("rynek_0", stored);
        // Cleared in each round, so that the single line expected below belongs to this stored
        // value alone.
        log.clear();
        open("rynek", {"trzy"});
        const int drawn = page(0).set_index();
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, 3);
        // The new index replaces the damaged one in the store, so the page and the store agree
        // again.
        EXPECT_EQ(stored_set("rynek_0"), drawn);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("is not among the 3 sets of pool \"trzy\"; a new order is drawn"));
    }
    // An index read back from the save file is a real.
    store_set("rynek_0", 2.0);
    log.clear();
    open("rynek", {"trzy"});
    EXPECT_EQ(page(0).set_index(), 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(NoticeBoardTest, APoolWithoutOrdersShowsNoneAndPaysNothing) {
    // One pool exists but is empty, the other does not exist. Each still gets a page, with index
    // -1 and no order, and each case has its own log line.
    open("rynek", {"pusta", "nie_ma"});
    ASSERT_EQ(menu->pages().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(page(i).set_index(), -1);
        EXPECT_FALSE(marked(page(i)));
        fulfil(page(i));
    }
    EXPECT_EQ(stored_set("rynek_0"), -1);
    EXPECT_TRUE(log.contains("the pool \"pusta\" holds no order sets"));
    EXPECT_TRUE(log.contains("no notice-board pool \"nie_ma\""));
    EXPECT_EQ(coins.count(), 0);
    EXPECT_TRUE(sounds.played.empty());
}

// Page save ids begin with the board's id, so without one the board's orders would have no key of
// their own.
TEST_F(NoticeBoardTest, AnActivatorWithoutAnIdOpensNothing) {
    open("", {"trzy"});
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(log.contains("NoticeBoardActivator /root/NoticeBoardActivator: no id; the board does not open"));
}

TEST(NoticeBoardRestart, TheOrdersSurviveARestart) {
    // Serves only as a place to keep the save file: it outlives the first world, which is gone
    // before the next run begins.
    GameWorld saved;
    std::vector<int> sets;
    {
        NoticeBoardWorld first;
        first.manager.start_game("1");
        first.step_seconds(NoticeBoardWorld::kFrame);
        first.open("rynek", {"trzy", "trzy", "trzy"});
        for (size_t i = 0; i < 3; ++i) sets.push_back(first.page(i).set_index());
        first.manager.save_game();
        saved.write_file("dane_etapy.save", first.read_file("dane_etapy.save"));
    }
    for (int run = 0; run < 2; ++run) {
        NoticeBoardWorld second;
        // The file has to be in place before the slot starts. Both runs begin from the same first
        // save, so the second does not depend on anything the first one did.
        second.write_file("dane_etapy.save", saved.read_file("dane_etapy.save"));
        second.manager.start_game("1");
        second.step_seconds(NoticeBoardWorld::kFrame);
        second.open("rynek", {"trzy", "trzy", "trzy"});
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(second.page(i).set_index(), sets[i]) << "page " << i;
        // A stored index that does not fit would be replaced with this line in the log; its
        // absence shows that the saved indices were accepted as they were read.
        EXPECT_FALSE(second.log.contains("a new order is drawn"));
    }
}

}  // namespace
}  // namespace orvik::testing
