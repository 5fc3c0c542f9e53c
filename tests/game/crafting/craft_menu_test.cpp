/*
 * Plays the real crafting menu the way a player would and checks what its rows, stock, sounds and
 * log show afterwards. A test sets the stock first, opens a station, which builds one row for each
 * recipe on the page, then presses a row's bar or taps a button and reads the result. The tests
 * share the records and the menu held by CraftWorld, so a count expected later in a test carries
 * on from the crafts before it. Stock edited by hand reaches the rows only after a frame is
 * stepped. A row reference holds through crafts and tool changes, but not through another opening.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "game/crafting/crafting_button.hpp"
#include "game/work/need_color.hpp"
#include "tests/game/crafting/craft_menu_fixture.hpp"

namespace orvik {
namespace {

class CraftMenuRows : public testing::CraftMenuTest {
protected:
    // The rows' places and the recipes they show, top to bottom.
    std::vector<double> row_ys() const {
        std::vector<double> ys;
        for (const CraftMenuItem* shown : menu->rows()) ys.push_back(shown->position().y);
        return ys;
    }
    // Also checks that each row node bears its recipe's name, which is how log paths such as
    // ItemView/Negative point at a recipe.
    std::vector<std::string> recipe_names() const {
        std::vector<std::string> names;
        for (const CraftMenuItem* shown : menu->rows()) {
            EXPECT_EQ(shown->name(), shown->item_data()->name());
            names.push_back(shown->item_data()->name());
        }
        return names;
    }
    bool shown(const std::string& path) const { return part(*menu, path).visible(); }
    // Counts over the whole list of played sounds, so a second check in the same test expects the
    // running total and not the sounds since the last check.
    long replace_sounds() const { return std::count(sounds.played.begin(), sounds.played.end(), "sounds/click.ogg"); }
};

TEST_F(CraftMenuRows, PagesShowTheirRecipesCentredWithTheArrowsThatLeadOn) {
    struct Page {
        std::vector<std::string> recipes;
        std::vector<double> ys;
        bool previous, next;
    };
    struct Case {
        const char* station;
        std::vector<Page> pages;
    };
    // The nine's note node takes no row.
    const Case cases[] = {
        {"dziewiec",
         {{{"Sticks0", "Sticks1", "Sticks2", "Sticks3"}, {-75, -25, 25, 75}, false, true},
          {{"Sticks4", "Sticks5", "Sticks6", "Sticks7"}, {-75, -25, 25, 75}, true, true},
          {{"Sticks8"}, {0}, true, false}}},
        {"osiem",
         {{{"Sticks0", "Sticks1", "Sticks2", "Sticks3"}, {-75, -25, 25, 75}, false, true},
          {{"Sticks4", "Sticks5", "Sticks6", "Sticks7"}, {-75, -25, 25, 75}, true, false}}},
    };
    // Four rows 50 apart span 150, so the first sits at -75 and the last at 75. A lone row lands
    // on 0.
    menu->rows_padding = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        open(c.station, 4);
        tree.step(0.5);  // the menu comes up again under the last tap: past its guard
        for (size_t page = 0; page < c.pages.size(); ++page) {
            SCOPED_TRACE(page);
            // Opening already shows the first page, so only the later pages need a tap to reach
            // them.
            if (page > 0) tap(part<BaseButton>(*menu, "NextButton"));
            EXPECT_EQ(text(*menu, "PageLabel"), std::to_string(page + 1));
            EXPECT_EQ(recipe_names(), c.pages[page].recipes);
            EXPECT_EQ(row_ys(), c.pages[page].ys);
            EXPECT_EQ(shown("PreviousButton"), c.pages[page].previous);
            EXPECT_EQ(shown("NextButton"), c.pages[page].next);
        }
    }
    // Back from the last page of eight, and a fresh opening starts on the first page again.
    tap(part<BaseButton>(*menu, "PreviousButton"));
    // page() counts from 0 while the label counts from 1.
    EXPECT_EQ(menu->page(), 0);
    EXPECT_EQ(text(*menu, "PageLabel"), "1");
    // Leaves the first page on purpose; otherwise the reset to page 0 by the next opening would
    // pass without being tested.
    menu->_on_NextButton_pressed();
    open("dziewiec", 4);
    EXPECT_EQ(menu->page(), 0);
    EXPECT_EQ(recipe_names().front(), "Sticks0");
}

TEST_F(CraftMenuRows, ARowShowsItsRecipeAndIsDisabledWhileAnIngredientIsShort) {
    // The tiles need 4 nails, so 3 leaves exactly one missing, the number in the reason text
    // below.
    nails.set_count(3);
    // The axe works the firewood, row 3, so that row is the one that loses its tool change.
    axe.tool_type = ItemData::TOOL_TYPE::none;
    open("warsztat");
    CraftMenuItem& tiles = row(2);
    EXPECT_TRUE(part(tiles, "NeedItemView2").visible());
    EXPECT_FALSE(part(tiles, "ArrowLong").visible());
    EXPECT_TRUE(part(tiles, "ArrowShort").visible());
    EXPECT_EQ(text(tiles, "NeedItemView/Count"), "4 / 2");
    EXPECT_EQ(text(tiles, "NeedItemView2/Count"), "3 / 4");
    EXPECT_EQ(part(tiles, "NeedItemView/Plate").modulate(), enough_color);
    EXPECT_EQ(part(tiles, "NeedItemView2/Plate").modulate(), short_color);
    // The tiles recipe sets no received_count, so this is the default of one a craft.
    EXPECT_EQ(text(tiles, "ReceivedItemView/Amount"), "+ 1");
    EXPECT_FALSE(tiles.use_item()->enable());
    EXPECT_FALSE(bar(tiles).enable());
    EXPECT_EQ(part<Label>(*tiles.use_item(), "Reason").displayed_text(), "Missing: 1");

    // A one-ingredient row keeps the long arrow; only the tutorial's row shows its hint.
    EXPECT_FALSE(part(row(0), "NeedItemView2").visible());
    EXPECT_TRUE(part(row(0), "ArrowLong").visible());
    EXPECT_TRUE(part(row(0), "TutorialInfo").visible());
    EXPECT_FALSE(part(tiles, "TutorialInfo").visible());
    // A tool of no kind offers no change; one with a kind does.
    EXPECT_FALSE(part(row(3), "ChangeToolView").visible());
    EXPECT_TRUE(part(tiles, "ChangeToolView").visible());

    // The row follows the stock on the next frame.
    nails.set_count(4);
    step_seconds(kFrame);
    EXPECT_EQ(text(tiles, "NeedItemView2/Count"), "4 / 4");
    EXPECT_EQ(part(tiles, "NeedItemView2/Plate").modulate(), enough_color);
    EXPECT_TRUE(bar(tiles).enable());
    EXPECT_FALSE(part(*tiles.use_item(), "Reason").visible());
    // Takes 2 of the 4 bricks and all 4 nails, which leaves too few nails for a second craft.
    craft(tiles);
    EXPECT_EQ(roof_tiles.count(), 1);
    EXPECT_EQ(bricks.count(), 2);
    EXPECT_EQ(nails.count(), 0);
}

TEST_F(CraftMenuRows, ACraftSpendsTheIngredientsAndEveryRowFollowsAtOnce) {
    // Two wood is enough for either the boards or the firewood, so crafting the boards must close
    // a row that was open.
    wood.set_count(2);
    open("warsztat");
    CraftMenuItem& boards_row = row(0);
    CraftMenuItem& firewood_row = row(3);
    EXPECT_TRUE(bar(firewood_row).enable());
    craft(boards_row);
    EXPECT_EQ(boards.count(), 1);
    EXPECT_EQ(wood.count(), 0);
    // Wear is one point for the finished craft, 40 to 39, and not one for each of its ten ticks.
    EXPECT_EQ(hammer.durability, 39);
    EXPECT_EQ(energy.count(), 85);  // 1.5 × 10
    EXPECT_EQ(text(firewood_row, "NeedItemView/Count"), "0 / 1");
    EXPECT_FALSE(firewood_row.use_item()->enable());
    // The log holds other lines as well, so the event is searched for and not compared with the
    // whole log.
    const std::vector<std::string> sent = log.lines();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "send event: wood_board"), sent.end());
}

TEST_F(CraftMenuRows, AToolAboveLevelOneCraftsInThirtyPercentOfTheLength) {
    hammer.level = 1;
    open("warsztat");
    EXPECT_EQ(row(0).max_progress(), 10);
    EXPECT_EQ(row(0).use_item()->max_progress, 10);
    hammer.level = 2;
    // Opening again builds new rows, so row(0) is asked for afresh below and no reference is kept
    // from the first opening.
    open("warsztat");
    EXPECT_EQ(row(0).use_item()->max_progress, 3);
    EXPECT_EQ(row(1).use_item()->max_progress, 1);  // 2 × 0.3, never below 1
    craft(row(0));
    EXPECT_EQ(energy.count(), 95);  // 100 - 1.5 × 3, the remainder dropped
    // Eight wood is left, enough for four more crafts, so the count of 1 also shows that the spare
    // presses in craft() finish no second one.
    EXPECT_EQ(boards.count(), 1);
}

TEST_F(CraftMenuRows, ReplacingTheToolMidCraftStopsTheRunAndKeepsTheRecipe) {
    open("warsztat");
    CraftMenuItem& boards_row = row(0);
    EXPECT_TRUE(part(boards_row, "ChangeToolView").visible());
    EXPECT_EQ(part<Sprite>(boards_row, "ChangeToolView/Image").texture(), "images/items/mlotek.png");
    EXPECT_EQ(boards_row.use_item()->use_sound, "sounds/chop.ogg");
    // Two presses of a ten-tick craft leave it started but unfinished, the state that the tool
    // change has to break off.
    bar(boards_row)._on_Button_pressed();
    bar(boards_row)._on_Button_pressed();
    ASSERT_TRUE(bar(boards_row).run_in_progress());

    tap(part<BaseButton>(boards_row, "ChangeToolView/ChangeToolButton"));
    CraftMenuSelectTool& chooser = *menu->tool_chooser();
    ASSERT_TRUE(chooser.visible());
    std::vector<std::string> offered;
    // The axe is held too but is of another kind, so it must not be among the tiles.
    for (const CraftMenuSelectToolItem* tile : chooser.tiles()) offered.push_back(tile->item_data()->id());
    EXPECT_EQ(offered, (std::vector<std::string>{"mlotek", "kilof"}));  // the hammers, in the store's order
    EXPECT_EQ(chooser.tiles()[0]->position().x, -55.0);
    EXPECT_EQ(chooser.tiles()[1]->position().x, 55.0);

    // Choosing a tile closes the chooser and empties its list, so no tile may be used after this
    // tap.
    tap(part<BaseButton>(*chooser.tiles()[1], "SelectButton"));
    EXPECT_FALSE(chooser.visible());
    EXPECT_TRUE(chooser.tiles().empty());
    EXPECT_FALSE(bar(boards_row).run_in_progress());
    // Compares addresses: the change updates the same row node in place, which is why boards_row
    // can still be read below.
    EXPECT_EQ(&row(0), &boards_row);
    EXPECT_EQ(boards_row.item_data()->name(), "Boards");
    EXPECT_EQ(boards_row.tool_data(), &pickaxe);
    EXPECT_EQ(boards_row.use_item()->use_id, "kilof");
    // The pickaxe is level 2, so the ten ticks become 10 × 0.3 = 3.
    EXPECT_EQ(boards_row.use_item()->max_progress, 3);
    EXPECT_EQ(part<Sprite>(boards_row, "ChangeToolView/Image").texture(), "images/items/kilof.png");
    EXPECT_EQ(boards_row.use_item()->use_sound, "");  // the pickaxe's own: none
    EXPECT_EQ(replace_sounds(), 1);

    // With sound off the swap is silent; the run is lost all the same, and nothing was spent.
    manager.sound_enabled = false;
    bar(boards_row)._on_Button_pressed();
    // Calls the handlers without taps. The chooser has to be told which row it serves before a
    // tool is picked, so the order of these two calls matters.
    menu->select_tool_menu(boards_row, pickaxe);
    chooser._selected_tool(hammer);
    EXPECT_FALSE(bar(boards_row).run_in_progress());
    EXPECT_EQ(boards_row.use_item()->max_progress, 10);
    EXPECT_EQ(replace_sounds(), 1);
    // Two runs were begun and broken off, and the full ten wood shows that ingredients are taken
    // when a craft finishes, not when it starts.
    EXPECT_EQ(wood.count(), 10);
    EXPECT_EQ(boards.count(), 0);
}

TEST_F(CraftMenuRows, ARecipeAtItsReceivedLimitCannotBeCrafted) {
    // One craft gives 2, so 3 goes exactly to the limit of 5.
    firewood.set_count(3);
    open("warsztat");
    CraftMenuItem& firewood_row = row(3);
    EXPECT_EQ(text(firewood_row, "ReceivedItemView/Count"), "3 / 5");
    craft(firewood_row);
    EXPECT_EQ(firewood.count(), 5);
    EXPECT_FALSE(firewood_row.use_item()->enable());  // at once, before another frame
    EXPECT_EQ(text(firewood_row, "ReceivedItemView/Count"), "5 / 5");
    EXPECT_EQ(part(firewood_row, "ReceivedItemView/Plate").modulate(), short_color);
    step_seconds(kFrame);
    EXPECT_EQ(part<Label>(*firewood_row.use_item(), "Reason").displayed_text(), "Stock full");

    // The rule compares the stock held before the craft with the limit: 4 is below 5, so the row
    // opens even though a craft gives 2.
    firewood.set_count(4);
    step_seconds(kFrame);
    EXPECT_TRUE(firewood_row.use_item()->enable());
}

TEST_F(CraftMenuRows, ANoCostIngredientMustBeHeldButIsNotSpent) {
    open("warsztat");
    CraftMenuItem& sawn = row(4);
    // An ingredient that is not spent shows a single number instead of the held and needed pair.
    EXPECT_EQ(text(sawn, "NeedItemView/Count"), "1");
    craft(sawn);
    craft(sawn);
    EXPECT_EQ(saw.count(), 1);
    // Two crafts of 3 boards each, both made with the one saw.
    EXPECT_EQ(boards.count(), 6);

    saw.set_count(0);
    step_seconds(kFrame);
    EXPECT_FALSE(sawn.use_item()->enable());
    EXPECT_EQ(part(sawn, "NeedItemView/Plate").modulate(), short_color);
}

TEST_F(CraftMenuRows, BonusChargesAddTheRecipesBonusUntilTheyRunOut) {
    bonus.set_count(3);
    iron.set_count(10);
    open("warsztat");
    CraftMenuItem& nails_row = row(1);
    const Label& label = part<Label>(nails_row, "ReceivedItemView/BonusLabel");
    // The label shows the recipe's bonus, not the 3 charges held; whether charges are left shows
    // in its opacity and outline.
    EXPECT_EQ(label.text(), "+ 2");
    EXPECT_EQ(label.modulate().a, 1.0);
    EXPECT_EQ(label.outline_size(), 2);
    EXPECT_EQ(text(row(0), "ReceivedItemView/BonusLabel"), "+ 0");

    for (int i = 0; i < 3; ++i) craft(nails_row);
    // Each craft gives its own 4 nails and 2 more for one charge, so three crafts use up the three
    // charges.
    EXPECT_EQ(nails.count(), 3 * (4 + 2));
    EXPECT_EQ(bonus.count(), 0);
    EXPECT_EQ(label.modulate().a, 0.4);
    EXPECT_EQ(label.outline_size(), 1);

    craft(nails_row);
    // With no charge left the fourth craft gives the plain 4, yet still costs its iron: 10 - 4 =
    // 6.
    EXPECT_EQ(nails.count(), 18 + 4);
    EXPECT_EQ(iron.count(), 6);

    // A recipe without a bonus never spends a charge.
    bonus.set_count(1);
    craft(row(0));
    EXPECT_EQ(boards.count(), 1);
    EXPECT_EQ(bonus.count(), 1);
}

TEST_F(CraftMenuRows, TheRowSaysWhenACraftSpendsAChargeAndTheFirstSpendExplainsThem) {
    bonus.set_count(2);
    iron.set_count(10);
    open("warsztat");
    CraftMenuItem& nails_row = row(1);
    const auto& note = part(nails_row, "ReceivedItemView/BonusNote");
    const auto& hint = part(*menu, "BonusHint");
    EXPECT_TRUE(note.visible());
    EXPECT_FALSE(part(row(0), "ReceivedItemView/BonusNote").visible());  // no bonus: nothing spent
    EXPECT_FALSE(hint.visible());

    craft(nails_row);
    EXPECT_TRUE(hint.visible());
    // The mark that the hint was seen is kept in the temporary data, not in the menu node.
    EXPECT_EQ(data_manager.read_temp_data("hint", "craft_bonus").get("seen"), Variant(true));
    // The hint must be closed here, or finding it hidden after the next craft would prove nothing.
    tap(part<BaseButton>(hint, "Panel"));
    EXPECT_FALSE(hint.visible());
    // Once seen, never again in this slot; the note goes with the last charge.
    craft(nails_row);
    EXPECT_EQ(bonus.count(), 0);
    EXPECT_FALSE(hint.visible());
    EXPECT_FALSE(note.visible());
}

TEST_F(CraftMenuRows, ClosingStopsEveryCraftAndTheNextOpeningBuildsTheRowsAnew) {
    open("warsztat");
    bar(row(0))._on_Button_pressed();
    ASSERT_TRUE(bar(row(0)).run_in_progress());
    // A NodeRef turns false once its node is freed, so the old row can be asked about after the
    // rebuild, where a plain reference would dangle.
    const NodeRef<CraftMenuItem> first = row(0).ref<CraftMenuItem>();

    tap(part<BaseButton>(*menu, "CloseButton"));
    EXPECT_FALSE(menu->visible());
    // Closing hides the menu but keeps its rows, so the row can still be read on the next line.
    ASSERT_TRUE(first);
    EXPECT_FALSE(bar(*first).run_in_progress());
    // Far longer than a craft's closing frames, to show that the stopped run does not finish later
    // by itself.
    step_seconds(2.0);
    EXPECT_EQ(boards.count(), 0);

    open("warsztat");
    EXPECT_FALSE(first);  // freed at the end of the frame that rebuilt the page
    EXPECT_EQ(menu->rows().size(), 5u);
}

TEST_F(CraftMenuRows, ACraftingButtonOpensTheMenuOnItsStation) {
    auto& button = tree.root().add_child(instance<CraftingButton>("scenes/components/crafting_button.json"));
    button.set_position({-300, 200});
    button.crafting_menu_name = "osiem";
    step_seconds(kFrame);
    tap(button);
    EXPECT_TRUE(menu->visible());
    EXPECT_EQ(menu->craft_id(), "osiem");

    // A station that is not in the catalogue opens nothing.
    menu->_on_CloseButton_pressed();
    button.crafting_menu_name = "kuznia";
    button._on_CraftingButton_pressed();
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(log.lines().back(), "CraftMenu /root/CraftMenu: no craft record \"kuznia\"");

    // A screen without a menu says so.
    menu->queue_free();
    // queue_free takes effect only once a frame has passed; after it the fixture's menu pointer
    // must not be used.
    step_seconds(kFrame);
    button._on_CraftingButton_pressed();
    EXPECT_EQ(log.lines().back(), "CraftingButton /root/CraftingButton: no crafting menu (group \"ui_craft_menu\")");
}

TEST_F(CraftMenuRows, DesignerFaultsAreLoggedAndTheRowStaysClosedToCrafting) {
    menu->set_rows_count(0);
    EXPECT_EQ(menu->rows_count(), 1);
    open("zepsuta");
    // Compares the whole log, so order and number count: a fault logged twice would fail. open()
    // sets ten rows, so the warning about 0 comes only from the call above.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "CraftMenu /root/CraftMenu: rows_count 0 is taken as 1",
                               "CraftMenu /root/CraftMenu: recipe Ghost: no item record \"duch\"",
                               "CraftMenuItem /root/CraftMenu/ItemView/Negative: need_count -3 is below 0; taken as 0",
                           }));
    EXPECT_FALSE(row(0).use_item()->enable());
    EXPECT_FALSE(bar(row(0)).enable());
    // The presses go straight to the bar's handler, so this shows that a disabled bar refuses them
    // itself.
    craft(row(0));
    EXPECT_EQ(sticks.count(), 0);
    // The negative amount costs nothing rather than handing wood out.
    EXPECT_TRUE(row(1).use_item()->enable());
    craft(row(1));
    EXPECT_EQ(sticks.count(), 1);
    EXPECT_EQ(wood.count(), 10);
}

}  // namespace
}  // namespace orvik
