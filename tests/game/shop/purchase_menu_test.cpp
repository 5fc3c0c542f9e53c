/*
 * Works through the shop menu's two views, the list of packs and the view of one pack with its
 * entries, sell value and price. show_menu opens the shop on a newly built list, and open_pack
 * moves on from there, so each test calls them in that order. Prices come from the store, which is
 * why tests that read a price or buy call connect_store first.
 */
#include "game/shop/purchase_menu.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "tests/game/shop/shop_fixture.hpp"

namespace orvik {
namespace {

class PurchaseMenuTest : public ::testing::Test, public testing::ShopWorld {};

TEST_F(PurchaseMenuTest, FivePacksAreListedInRowsOfThreeAndTwoCentredOnTheContainer) {
    menu->show_menu();
    const std::vector<PurchasePack*> tiles = list_tiles();
    ASSERT_EQ(tiles.size(), 5u);
    // Tiles stand 250 apart, with the rows 125 above and below the centre. The shorter second row
    // starts in the left column like the first; it is not centred by itself.
    const std::vector<Vec2> expected = {{-250, -125}, {0, -125}, {250, -125}, {-250, 125}, {0, 125}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->position(), expected[i]) << i;
        EXPECT_EQ(tiles[i]->pack()->id, kPacks[i]);
        EXPECT_EQ(part<Label>(*tiles[i], "Label").text(), std::string(kPacks[i]) + "_name");
    }
    // Opening the shop again builds the list afresh.
    menu->show_menu();
    // After a frame there are five tiles and not ten, so the earlier list has been replaced.
    frame();
    EXPECT_EQ(list_tiles().size(), 5u);
}

TEST_F(PurchaseMenuTest, APackShowsItsEntriesTheSellValueOfItsItemsAndItsPrice) {
    struct Case {
        const char* pack;
        const char* sell_value;
    };
    connect_store();
    // The sell value is the tier 1 price times the count, added up over the entries: 10 wood at
    // 2.5 and 4 nails at 1.25 make 30, and 3 wood at 2.5 make 7.5.
    for (const Case& c : {Case{"builder", "Sell Value: 30"}, Case{"wood", "Sell Value: 7.5"}}) {
        menu->show_menu();
        open_pack(c.pack);
        EXPECT_FALSE(list_view().visible());
        EXPECT_TRUE(pack_view().visible());
        EXPECT_EQ(sell_value(), c.sell_value) << c.pack;
        EXPECT_EQ(part<Label>(*menu, "PackView/Header").text(), std::string(c.pack) + "_name");
        EXPECT_EQ(buy_button().text(), "$4.99");
        EXPECT_FALSE(buy_button().disabled());
    }
    menu->show_menu();
    open_pack("builder");
    const auto entries = tiles_of<PurchasePackItem>("PackView/Container");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(part<Label>(*entries[0], "Label").text(), "+10");
    EXPECT_EQ(part<Label>(*entries[1], "Label").text(), "+4");
    EXPECT_EQ(entries[0]->position(), Vec2(-60, 0));

    // An entry with a big picture is a large tile, which does nothing when pressed.
    menu->show_menu();
    open_pack("coins");
    // The entry is looked up as a PurchasePack, the tile type the list uses, while ordinary
    // entries are PurchasePackItem. Pressing it must not open a pack as it would in the list.
    const auto big = tiles_of<PurchasePack>("PackView/Container");
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(part<Sprite>(*big[0], "Icon").texture(), "images/coins.png");
    EXPECT_EQ(part<Label>(*big[0], "Label").text(), "+100");
    press(*big[0], "Button");
    EXPECT_TRUE(pack_view().visible());
}

TEST_F(PurchaseMenuTest, AfterADisconnectionAPackIsNotAvailableAndBuyDoesNothing) {
    connect_store();
    store->disconnected.emit();
    menu->show_menu();
    open_pack("builder");
    EXPECT_EQ(buy_button().text(), "UI_NOT_AVAILABLE");
    EXPECT_TRUE(buy_button().disabled());
    // The handler is called directly, past the disabled button, so the refusal to buy does not
    // rest on the button alone.
    menu->_on_BuyButton_pressed();
    EXPECT_EQ(store->count("purchase"), 0);
}

TEST_F(PurchaseMenuTest, BuyAsksTheStoreForTheShownPack) {
    connect_store();
    menu->show_menu();
    open_pack("wood");
    press(*menu, "PackView/BuyButton");
    ASSERT_EQ(store->count("purchase"), 1);
    EXPECT_EQ(store->calls().back().data.get("id").as_text(), "wood");
}

TEST_F(PurchaseMenuTest, BackShowsTheListAsItWasAndEitherCloseHidesTheWholeShop) {
    menu->show_menu();
    const std::vector<PurchasePack*> before = list_tiles();
    open_pack("wood");
    press(*menu, "PackView/BackButton");
    frame();
    EXPECT_TRUE(list_view().visible());
    EXPECT_FALSE(pack_view().visible());
    // The pointers are compared, so going back must show the very same tiles and not a rebuilt
    // list, unlike a new show_menu.
    EXPECT_EQ(list_tiles(), before);

    // Both close buttons are pressed with a pack open, so the list's own button has to hide the
    // pack view as well.
    for (const char* close : {"PackListView/CloseButton", "PackView/CloseButton"}) {
        menu->show_menu();
        open_pack("wood");
        press(*menu, close);
        EXPECT_FALSE(menu->visible()) << close;
        EXPECT_FALSE(list_view().visible()) << close;
        EXPECT_FALSE(pack_view().visible()) << close;
    }
}

}  // namespace
}  // namespace orvik
