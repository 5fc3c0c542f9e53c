/*
 * Drives a backpack built from its component scene and checks what a player would see: the slots
 * and their places, durability bars, the eating panel, the item card, the tabs and the logged
 * warnings. Tests add item records first, then place the backpack in the tree, then show it, since
 * the page's slots are built from the records on showing. Input goes in as pointer events at
 * screen positions, so a tap reaches whatever lies on top at that point. Results are read back
 * from the nodes by path, or from the records that the taps changed.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/node_ref.hpp"
#include "engine/sprite.hpp"
#include "tests/game/backpack/backpack_world.hpp"

namespace orvik {
namespace {

using Type = ItemData::ITEM_TYPE;

// gtest builds a new fixture for each test, so the records, energy, upgrade level and log lines of
// one test do not reach the next.
class BackpackTest : public ::testing::Test, public testing::BackpackWorld {
protected:
    // The Part's own numbers: rows of five, 50 units apart.
    static void default_grid(Backpack& backpack) {
        backpack.padding = {50.0, 50.0};
        backpack.set_horizontal_count(5);
    }
    // Positions are local to the slots' parent and in the order of slots(), so entry i belongs to
    // entry i of slot_ids.
    static std::vector<Vec2> places(const Backpack& backpack) {
        std::vector<Vec2> found;
        for (const BackpackItem* slot : backpack.slots()) found.push_back(slot->position());
        return found;
    }
    static bool shown(const Backpack& backpack, const std::string& path) {
        return part<CanvasItem>(backpack, path).is_visible_in_tree();
    }
    // Returns a list and not a single name, so that comparing it with one tab fails both when no
    // mark is open and when two are.
    static std::vector<std::string> open_marks(const Backpack& backpack) {
        std::vector<std::string> open;
        for (const char* tab : {"ToolButton", "ItemsButton", "SeedsButton", "FoodsButton"}) {
            if (part<CanvasItem>(backpack, std::string("Inventory/") + tab + "/Open").visible()) open.emplace_back(tab);
        }
        return open;
    }
};

TEST_F(BackpackTest, EveryListedRecordOfThePageGetsASlotInRowsMovedLeftByHalfARow) {
    for (const char* id : {"siekiera", "mlotek", "kilof", "lopata", "pila", "grabie"}) add_tool(id, 10, 10);
    add_tool("zepsuta_pila", 0, 10).set_count(0);  // none owned: still listed
    // Two records must stay off the tools page for different reasons: this one by its flag, the
    // corn by its type.
    add_tool("narzedzie_testowe", 1, 10).hide_in_bacpack = true;
    add_food("kukurydza", 3, 10);
    Backpack& backpack = place_backpack(default_grid);

    backpack.show();

    EXPECT_TRUE(backpack.is_open());
    // Slots stand in the order in which the records were added.
    EXPECT_EQ(slot_ids(backpack),
              (std::vector<std::string>{"siekiera", "mlotek", "kilof", "lopata", "pila", "grabie", "zepsuta_pila"}));
    // x is column * 50 minus half of a five-slot row, 5 * 50 / 2 = 125: column 0 gives -125 and
    // column 4 gives 75. The sixth slot wraps to column 0 of the next row, at y 50.
    EXPECT_EQ(places(backpack),
              (std::vector<Vec2>{{-125, 0}, {-75, 0}, {-25, 0}, {25, 0}, {75, 0}, {-125, 50}, {-75, 50}}));
    // The shift is half a full row whatever the number of slots, and there is none vertically.
    add_food("cebula", 1, 8);
    backpack._on_FoodsButton_pressed();
    EXPECT_EQ(slot_ids(backpack), (std::vector<std::string>{"kukurydza", "cebula"}));
    // Centring on the two slots present would have put them at -50 and 0.
    EXPECT_EQ(places(backpack), (std::vector<Vec2>{{-125, 0}, {-75, 0}}));
    // A slot is named after its item, so a script reaches it by its path.
    EXPECT_EQ(&part<BackpackItem>(backpack, "Inventory/Container/cebula"), backpack.slots().at(1));
    // A page the player has nothing of is empty.
    backpack._on_SeedsButton_pressed();
    EXPECT_TRUE(backpack.slots().empty());
}

TEST_F(BackpackTest, ASlotFollowsItsRecordCountAndShowsAFoodsEnergyValueOnly) {
    add_tool("siekiera", 10, 10);
    ItemData& corn = add_food("kukurydza", 3, 10);
    Backpack& backpack = place_backpack();
    backpack.show();
    // This slot is read only before the page changes; the food's slot is fetched from slots()
    // again after the switch.
    const BackpackItem& tool_slot = *backpack.slots().at(0);
    EXPECT_EQ(part<Sprite>(tool_slot, "Icon").texture(), "images/items/siekiera.png");
    EXPECT_EQ(part<Label>(tool_slot, "Info/CountLabel").text(), "1");
    EXPECT_FALSE(part(tool_slot, "RestoreLabel").visible());

    backpack._on_FoodsButton_pressed();
    const BackpackItem& food_slot = *backpack.slots().at(0);
    EXPECT_EQ(part<Label>(food_slot, "RestoreLabel").text(), "10 enr");
    EXPECT_TRUE(part(food_slot, "RestoreLabel").visible());
    EXPECT_FALSE(part(food_slot, "Info/Durability").visible());
    // The record is changed directly, without a tap, so a frame is stepped by hand before the
    // label is read.
    corn.set_count(12);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(part<Label>(food_slot, "Info/CountLabel").text(), "12");
}

TEST_F(BackpackTest, AToolsBarShrinksTowardsItsLeftEndByDurabilityOfTheUpgradedMaximum) {
    struct Case {
        const char* name;
        int64_t durability, max_durability, upgrade_level;
        bool bar, fill;
        double width, x;  // in slot units: the full bar is 68 wide and centred on its node
        int64_t held = 1;
    };
    // The width is 68 * durability / maximum, and x is minus half of the width lost, which keeps
    // the left end of a centred sprite in place: 5 of 10 gives 34 wide at -17. At upgrade level 1
    // a maximum of 10 counts as 12, so 6 is half. A maximum of 7 becomes 8.4 and then 8, so 4 is
    // half; with the fraction kept the bar would be about 32.4 wide.
    const Case cases[] = {
        {"half worn", 5, 10, 0, true, true, 34.0, -17.0},
        {"new", 10, 10, 0, true, true, 68.0, 0.0},
        {"the upgrade raises the maximum: 10 reads as 12", 6, 10, 1, true, true, 34.0, -17.0},
        {"a fractional maximum loses its fraction: 8.4 is 8", 4, 7, 1, true, true, 34.0, -17.0},
        {"above the maximum: a full bar", 15, 10, 0, true, true, 68.0, 0.0},
        {"spent: the empty track", 0, 10, 0, true, false, 0.0, 0.0},
        {"no durability: no bar", 0, 0, 0, false, false, 0.0, 0.0},
        {"none held: the empty track, whatever the record's durability", 10, 10, 0, true, false, 0.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        upgrade.set_count(c.upgrade_level);
        // The case's name makes the id unique, so every row has a record and a slot of its own.
        add_tool(std::string("tool_") + c.name, c.durability, c.max_durability).set_count(c.held);
    }
    Backpack& backpack = place_backpack();
    backpack.show();
    const std::vector<BackpackItem*> slots = backpack.slots();
    // Slots and cases are paired by index below, so a differing count must end the test before the
    // loop.
    ASSERT_EQ(slots.size(), std::size(cases));
    for (size_t i = 0; i < slots.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // One upgrade record serves all the slots, and the loop above leaves it at the last row's
        // level, 0. Each slot is therefore read under its own row's level, after a frame to redraw
        // the bar. Without this the row with 6 of 10 would measure 40.8 instead of 34.
        upgrade.set_count(c.upgrade_level);
        tree.step(1.0 / 60.0);
        const auto& bar = part<Node2D>(*slots[i], "Info/Durability");
        const auto& fill = part<Sprite>(bar, "Fill");
        EXPECT_EQ(bar.is_visible_in_tree(), c.bar);
        EXPECT_EQ(fill.is_visible_in_tree(), c.fill);
        // A hidden fill may have any scale and position, so the zeros in those rows are not
        // compared.
        if (!c.fill) continue;
        // The sprite's scale is relative to its image, so multiplying by the image's width and by
        // the bar's own scale gives slot units whatever the size of the picture.
        const double image_width = images.size_of(fill.texture())->width;
        EXPECT_NEAR(fill.scale().x * image_width * bar.scale().x, c.width, 1e-9);
        EXPECT_NEAR(fill.position().x * bar.scale().x, c.x, 1e-9);
    }
}

TEST_F(BackpackTest, TappingAFoodPicksItForTheEatingPanelAndTheButtonsEatIt) {
    add_tool("siekiera", 10, 10);
    add_food("kukurydza", 20, 10);
    ItemData& fish = add_food("ryba_okon", 4, 15);
    Backpack& backpack = place_backpack();
    backpack.show();
    const auto& frame = part<Node2D>(backpack, "Inventory/SelectedFrame");
    auto& panel = part<UseFoodMenu>(backpack, "Inventory/UseFoodMenu");

    tap_part(*backpack.slots().at(0), "ButtonFrame");  // a tool is not picked
    EXPECT_FALSE(frame.visible());
    EXPECT_EQ(panel.item_data(), nullptr);

    tap_part(backpack, "Inventory/FoodsButton");
    // The second food is tapped, so a panel that simply took the first of the page would fail.
    const BackpackItem& fish_slot = *backpack.slots().at(1);
    tap_part(fish_slot, "ButtonFrame");
    EXPECT_TRUE(frame.visible());
    // Frame and slot hang under different parents, so they are compared by global position.
    const Vec2 under_slot = fish_slot.global_position() + Vec2{0.0, 9.0};
    EXPECT_EQ(frame.global_position(), under_slot);
    EXPECT_EQ(panel.item_data(), &fish);
    EXPECT_EQ(part<Sprite>(panel, "Icon").texture(), "images/items/ryba_okon.png");
    EXPECT_EQ(part<Label>(panel, "RestoreLabel").text(), "15 enr");

    // Each fish restores 15. From 70 one fish gives 85; then (100 - 85) / 15 = 1 more is needed,
    // so the x10 button takes one of the three left and energy ends at exactly 100.
    energy.set_count(70);
    tap_part(panel, "EatButtonX1");
    EXPECT_EQ(energy.count(), 85);
    EXPECT_EQ(fish.count(), 3);
    tap_part(panel, "EatButtonX10");  // fewer than ten: the one needed of the three
    EXPECT_EQ(energy.count(), 100);
    EXPECT_EQ(fish.count(), 2);
    EXPECT_EQ(part<Label>(fish_slot, "Info/CountLabel").text(), "2");
    tap_part(panel, "EatButtonX10");  // full: nothing eaten
    EXPECT_EQ(fish.count(), 2);
}

TEST_F(BackpackTest, ASlotIsNamedAndATapOpensTheItemsCardUntilTheCardIsTapped) {
    // Only zelazo gets texts here. The labels are expected to hold the keys themselves, made from
    // the upper-cased id, and not the translated words.
    translation.load_csv_text("keys,en\nITEM_ZELAZO,Iron ore\nITEM_ZELAZO_ABOUT,Dug in the pit\n", "items.csv");
    add_record("zelazo", Type::items, 3);
    add_record("brick", Type::items, 0);  // no texts of its own
    ItemData& bread = add_food("chleb", 2, 20);
    Backpack& backpack = place_backpack();
    backpack.show();
    backpack._on_ItemsButton_pressed();
    const auto& card = part<Node2D>(backpack, "Inventory/ItemInfoCard");
    EXPECT_EQ(part<Label>(*backpack.slots().at(0), "Name").text(), "ITEM_ZELAZO");
    EXPECT_FALSE(card.visible());

    tap_part(*backpack.slots().at(0), "ButtonFrame");
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(part<Sprite>(card, "Icon").texture(), "images/items/zelazo.png");
    EXPECT_EQ(part<Label>(card, "Name").text(), "ITEM_ZELAZO");
    EXPECT_EQ(part<Label>(card, "About").text(), "ITEM_ZELAZO_ABOUT");
    tap_part(card, "Panel");
    EXPECT_FALSE(card.visible());

    tap_part(*backpack.slots().at(1), "ButtonFrame");
    // With no text for the key, the label is left empty and does not show the raw key.
    EXPECT_EQ(part<Label>(card, "Name").text(), "");
    tap_part(card, "Panel");
    tap_part(*backpack.slots().at(1), "ButtonFrame");  // told once
    // Two taps on brick give one line for each of its two missing keys. The bread has no texts
    // either, so its card is opened only after this exact comparison.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "ItemInfoCard /root/Backpack/Inventory/ItemInfoCard: no text ITEM_BRICK in the translations",
                  "ItemInfoCard /root/Backpack/Inventory/ItemInfoCard: no text ITEM_BRICK_ABOUT in the "
                  "translations",
              }));
    // Another page closes the card; a food's card leaves its eating panel within reach.
    tap_part(backpack, "Inventory/FoodsButton");
    EXPECT_FALSE(card.visible());
    tap_part(*backpack.slots().at(0), "ButtonFrame");
    EXPECT_TRUE(card.visible());
    // The tap on the slot both opened the card and picked the bread. This tap goes by screen
    // position, so a card lying over the button would have caught it and left the count at 2.
    tap_part(backpack, "Inventory/UseFoodMenu/EatButtonX1");
    EXPECT_EQ(bread.count(), 1);
}

TEST_F(BackpackTest, TabsSwitchPagesMarkTheOpenOneAndEmptyTheEatingPanel) {
    add_tool("siekiera", 10, 10);
    add_record("drewno", Type::items, 7);
    add_record("nasiona_kukurydzy", Type::seeds, 2);
    ItemData& corn = add_food("kukurydza", 20, 10);
    Backpack& backpack = place_backpack();
    tap_part(backpack, "BackpackButton");
    EXPECT_EQ(slot_ids(backpack), std::vector<std::string>{"siekiera"});
    EXPECT_EQ(open_marks(backpack), std::vector<std::string>{"ToolButton"});
    EXPECT_FALSE(shown(backpack, "Inventory/UseFoodMenu"));

    // Starting from the tools page, each row goes to a page other than the current one, and the
    // last returns to the tools, so every step is a real switch.
    const struct {
        const char* tab;
        std::string listed;
        bool panel;
    } pages[] = {{"ItemsButton", "drewno", false},
                 {"SeedsButton", "nasiona_kukurydzy", false},
                 {"FoodsButton", "kukurydza", true},
                 {"ToolButton", "siekiera", false}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        tap_part(backpack, std::string("Inventory/") + page.tab);
        EXPECT_EQ(slot_ids(backpack), std::vector<std::string>{page.listed});
        EXPECT_EQ(open_marks(backpack), std::vector<std::string>{page.tab});
        EXPECT_EQ(shown(backpack, "Inventory/UseFoodMenu"), page.panel);
    }

    auto& panel = part<UseFoodMenu>(backpack, "Inventory/UseFoodMenu");
    tap_part(backpack, "Inventory/FoodsButton");
    tap_part(*backpack.slots().at(0), "ButtonFrame");
    // The tab of the page shown changes nothing: the food stays picked, the slots stay.
    const NodeRef<BackpackItem> slot = backpack.slots().at(0)->ref<BackpackItem>();
    tap_part(backpack, "Inventory/FoodsButton");
    EXPECT_EQ(panel.item_data(), &corn);
    EXPECT_TRUE(slot);
    // Closing and opening again builds the page anew and keeps the food, but not the frame.
    tap_part(backpack, "Inventory/CloseButton");
    EXPECT_FALSE(backpack.is_open());
    tap_part(backpack, "BackpackButton");
    EXPECT_FALSE(slot);
    EXPECT_EQ(panel.item_data(), &corn);
    EXPECT_FALSE(part(backpack, "Inventory/SelectedFrame").visible());
    // Another tab lets the food go.
    tap_part(backpack, "Inventory/ToolButton");
    tap_part(backpack, "Inventory/FoodsButton");
    EXPECT_EQ(panel.item_data(), nullptr);
    EXPECT_EQ(part<Label>(panel, "RestoreLabel").text(), "0 enr");
    EXPECT_EQ(part<Sprite>(panel, "Icon").texture(), "");
}

TEST_F(BackpackTest, TheOpenBackpackTakesEveryTapMeantForTheScreenBelow) {
    // Added to the root before the backpack, so the backpack lies above it. It is centred on the
    // origin and spans 640 to each side and 360 up and down.
    auto& below = tree.root().make_child<Button>("Below");
    below.set_size({1280.0, 720.0});
    int presses = 0;
    below.pressed.connect(below, [&presses] { ++presses; });
    Backpack& backpack = place_backpack();
    backpack.show();
    // All three points fall inside the button below: one near each of two opposite corners and one
    // near the middle, so a cover smaller than the screen would let a press through.
    for (const Vec2 at : {Vec2{620.0, 350.0}, Vec2{0.0, 120.0}, Vec2{-600.0, -340.0}}) {
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
    }
    EXPECT_EQ(presses, 0);
    backpack.hide();
    // The same button answers once the backpack is hidden, which proves that the zero above came
    // from the backpack and not from a button that cannot be pressed.
    tap(below);
    EXPECT_EQ(presses, 1);
}

TEST_F(BackpackTest, WrongSettingsAreLoggedAndTakenAsTheNearestSoundOnes) {
    add_tool("siekiera", 10, 10);
    add_tool("mlotek", 10, 10);
    Backpack& backpack = place_backpack();
    // Set after placing, because place_backpack clears the log and these settings must leave their
    // lines in it.
    backpack.set_horizontal_count(0);
    backpack.set_inventory_page(Type::none);
    backpack.padding = {50.0, 50.0};
    backpack.show();
    EXPECT_EQ(backpack.inventory_page(), Type::tools);
    // One column of 50 shifts left by half of itself, 25, and the second tool goes to the next
    // row.
    EXPECT_EQ(places(backpack), (std::vector<Vec2>{{-25, 0}, {-25, 50}}));

    backpack.slot_scene = "scenes/components/select_tool_item.json";
    // Shown twice with the unusable scene, yet the log below holds a single line about it, and the
    // earlier warnings are not repeated either.
    backpack.show();
    backpack.show();
    EXPECT_TRUE(backpack.slots().empty());
    EXPECT_EQ(
        log.lines(),
        (std::vector<std::string>{
            "Backpack /root/Backpack: horizontal_count 0 is taken as 1",
            "Backpack /root/Backpack: inventory_page 0 is no page; tools are shown",
            "Backpack /root/Backpack: slot_scene \"scenes/components/select_tool_item.json\" builds no BackpackItem",
        }));
}

}  // namespace
}  // namespace orvik
