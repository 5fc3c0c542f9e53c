/*
 * Checks the widgets that turn an item record's count into text or a row of pictures. A test adds
 * records and nodes under one scene, changes the records, steps the tree by a frame and reads the
 * labels back. The record-driven widgets are read after such a frame, so a new check on them needs
 * one between the change and the expectation. ItemCounter has no record: its owner sets the count,
 * and its child label is read with no frame between. Missing records and labels are checked
 * through log lines that carry the node's full path.
 */
#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "game/widgets/coins_label.hpp"
#include "game/widgets/held_items_row.hpp"
#include "game/widgets/item_counter.hpp"
#include "game/widgets/show_item_count.hpp"
#include "tests/game/widgets/widget_world.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;

class ItemLabels : public WidgetFixture {
protected:
    // Built with the fixture, before a test body runs, which is why the logged paths begin with
    // /root/Scene.
    Node& scene = tree.root().make_child<Node2D>("Scene");
    void frame() { tree.step(1.0 / 60.0); }
};

TEST_F(ItemLabels, CoinsLabelShowsTheCountAndCurrencyWordAsTheyChange) {
    ItemData& coins = add_item("coin", 150);
    auto& label = scene.make_child<CoinsLabel>();
    frame();
    EXPECT_EQ(label.text(), "150 coins");

    coins.set_count(-3);
    frame();
    EXPECT_EQ(label.text(), "-3 coins");

    // The count stays at -3, so the label has to notice a change of language by itself.
    translation.set_locale("pl");
    frame();
    EXPECT_EQ(label.text(), "-3 monet");
}

TEST_F(ItemLabels, CoinsLabelLeavesItsTextUntilTheCountChanges) {
    ItemData& coins = add_item("coin", 5);
    auto& label = scene.make_child<CoinsLabel>();
    frame();
    label.set_text("moved away");  // stands for anything between two changes of the count
    // The count is still 5, so a label that rewrote its text in this frame would bring back "5
    // coins".
    frame();
    EXPECT_EQ(label.text(), "moved away");
    coins.set_count(6);
    frame();
    EXPECT_EQ(label.text(), "6 coins");
}

TEST_F(ItemLabels, WidgetsWithoutTheirRecordDoNothingAndSaySo) {
    auto& label = scene.make_child<CoinsLabel>();
    // A text the widget would not produce, so finding it after the frame shows that the label was
    // left alone.
    label.set_text("design");
    auto wood = std::make_unique<ShowItemCount>("Wood");
    wood->set_id("drewno");
    auto& count = scene.add_child(std::move(wood));
    frame();
    EXPECT_EQ(label.text(), "design");
    EXPECT_EQ(count.text(), "");
    EXPECT_TRUE(log.contains("CoinsLabel /root/Scene/CoinsLabel: no item record \"coin\""));
    EXPECT_TRUE(log.contains("ShowItemCount /root/Scene/Wood: no item record \"drewno\""));
}

TEST_F(ItemLabels, ShowItemCountJoinsItsTexts) {
    struct Case {
        int64_t count;
        bool show_time;
        const char* before;
        const char* after;
        const char* expected;
    };
    // A space stands between the text before and the number, even when the text before is empty,
    // hence " 7". The text after follows with no space of its own, so " s" brings one. The
    // fixture's table turns key_left into "Left:", and 3725 seconds are 1 h, 2 min and 5 s.
    const Case cases[] = {
        {7, false, "", "", " 7"},
        {59, true, "", "", " 00:00:59"},
        {12, false, "key_left", "x", "Left: 12x"},
        {3725, true, "key_left", " s", "Left: 01:02:05 s"},
    };
    ItemData& record = add_item("drewno", 0);
    auto& label = scene.make_child<ShowItemCount>();
    label.set_id("drewno");
    // One label serves all the cases, so a case sets all its inputs again; one left out would keep
    // the value of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        record.set_count(c.count);
        label.show_time = c.show_time;
        label.text_before = c.before;
        label.text_after = c.after;
        frame();
        EXPECT_EQ(label.text(), c.expected);
    }
}

TEST_F(ItemLabels, HeldItemsRowShowsEachRecordsPictureAndCountInItsOrder) {
    ItemData& wood = add_item("drewno", 3);
    wood.texture = "images/items/drewno.png";
    ItemData& sticks = add_item("patyk", 0);
    sticks.texture = "images/items/patyk.png";
    auto row = std::make_unique<HeldItemsRow>("Held");
    // patyk comes first here although its record was added second: the row's order is that of this
    // list.
    row->items = {"patyk", "zelazo", "drewno"};  // iron has no record here
    row->spacing = 100.0;
    auto& held = scene.add_child(std::move(row));
    frame();

    auto* sticks_icon = held.get_node_as<Sprite>("Icon_patyk");
    auto* wood_icon = held.get_node_as<Sprite>("Icon_drewno");
    ASSERT_TRUE(sticks_icon && wood_icon);
    EXPECT_EQ(sticks_icon->texture(), "images/items/patyk.png");
    EXPECT_EQ(wood_icon->position().x - sticks_icon->position().x, 100.0);  // no gap where iron would be
    EXPECT_EQ(held.find_child("Icon_zelazo"), nullptr);
    EXPECT_TRUE(log.contains("HeldItemsRow /root/Scene/Held: no item record \"zelazo\""));

    auto* wood_count = held.get_node_as<Label>("Count_drewno");
    ASSERT_TRUE(wood_count);
    EXPECT_EQ(held.get_node_as<Label>("Count_patyk")->text(), "0");
    EXPECT_EQ(wood_count->text(), "3");
    EXPECT_GT(wood_count->position().x, wood_icon->position().x);  // beside its picture

    wood.add(12);
    frame();
    // The label fetched before the change is read again, so the row has to update that node (3 +
    // 12 = 15), not replace it.
    EXPECT_EQ(wood_count->text(), "15");
}

TEST_F(ItemLabels, ItemCounterShowsWhatItsOwnerSets) {
    auto pile = std::make_unique<ItemCounter>();
    auto& label = pile->make_child<Label>("Label");
    label.set_text("design");
    auto& counter = scene.add_child(std::move(pile));
    // Entering the tree already replaces the design text with the starting count of 0, before any
    // frame.
    EXPECT_EQ(label.text(), "0");
    counter.set_count(4);
    EXPECT_EQ(label.text(), "4");
    counter.set_count(-2);
    EXPECT_EQ(label.text(), "-2");
}

TEST_F(ItemLabels, ItemCounterWithoutLabelIsLogged) {
    scene.make_child<ItemCounter>("Pile").set_count(3);
    EXPECT_TRUE(log.contains("ItemCounter /root/Scene/Pile: no child label \"Label\""));
}

}  // namespace
}  // namespace orvik
