/*
 * Checks a node that shows or hides itself by the count of one item, and that a second list of
 * items can force it hidden. Nodes are built fully set up and added to the tree; the tests then
 * change the counts, step once and read the visibility. The range test comes first, then its
 * optional reversal, and owning a listed item hides the node whatever these gave.
 */
#include "game/widgets/show_hide_if_have.hpp"

#include <gtest/gtest.h>

#include "tests/game/widgets/widget_world.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;

class ShowHideIfHaveTest : public WidgetFixture {
protected:
    // Both records exist before any node does, so the made nodes find them on their first step.
    ShowHideIfHaveTest() : record(add_item("nasiona", 0)), key(add_item("klucz", 0)) {}

    ShowHideIfHave& make(int64_t min, bool max_enabled, int64_t max, bool reverse) {
        auto node = std::make_unique<ShowHideIfHave>();
        node->set_id("nasiona");
        node->min_count = min;
        node->max_enabled = max_enabled;
        node->max_count = max;
        node->reverse = reverse;
        node->set_ukryj_jesli_masz({"klucz"});
        return tree.root().add_child(std::move(node));
    }
    // Sets both counts on each call, with keys back to 0 unless given, so no result depends on the
    // call before.
    bool shown_at(ShowHideIfHave& node, int64_t count, int64_t keys = 0) {
        record.set_count(count);
        key.set_count(keys);
        tree.step(1.0 / 60.0);
        return node.visible();
    }

    ItemData& record;
    ItemData& key;
};

TEST_F(ShowHideIfHaveTest, ShowsWhileTheCountIsInRange) {
    struct Case {
        int64_t min;
        bool max_enabled;
        int64_t max;
        bool reverse;
        int64_t count;
        bool shown;
    };
    // Both ends belong to the range: with 2 to 5, counts 2 and 5 show and 1 and 6 hide. Reversing
    // swaps the answers, so 6 shows and 3 hides. Without a maximum only the minimum counts.
    const Case cases[] = {
        {1, false, 0, false, 0, false},   {1, false, 0, false, 1, true}, {1, false, 0, false, 1000, true},
        {2, true, 5, false, 1, false},    {2, true, 5, false, 2, true},  {2, true, 5, false, 5, true},
        {2, true, 5, false, 6, false},    {1, false, 0, true, 0, true},  {1, false, 0, true, -4, true},
        {1, false, 0, true, 1, false},    {2, true, 5, true, 6, true},   {2, true, 5, true, 3, false},
        {0, false, 99, false, 500, true},  // max_count counts only with max_enabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "min " << c.min << " max " << c.max << (c.max_enabled ? "" : " off")
                                          << (c.reverse ? " reversed" : "") << " count " << c.count);
        ShowHideIfHave& node = make(c.min, c.max_enabled, c.max, c.reverse);
        EXPECT_EQ(shown_at(node, c.count), c.shown);
        // Lets the tree drop the node in a later step, so nodes from earlier cases do not pile up;
        // the reference must not be used after that.
        node.queue_free();
    }
}

TEST_F(ShowHideIfHaveTest, OwningAnItemOfTheListHidesEvenWhenReversed) {
    ShowHideIfHave& node = make(1, false, 0, true);
    EXPECT_TRUE(shown_at(node, 0));
    EXPECT_FALSE(shown_at(node, 0, 1));
    EXPECT_FALSE(shown_at(node, 1, 1));  // hidden by the range: the list does not invert it
    // A count of -2 does not mean owning the key, and -1 lies below the minimum of 1, which shows
    // the node when reversed.
    EXPECT_TRUE(shown_at(node, -1, -2));
}

TEST_F(ShowHideIfHaveTest, WithoutItsRecordItKeepsItsVisibility) {
    auto sign = std::make_unique<ShowHideIfHave>("Sign");
    sign->set_id("nieznane");
    // A missing record read as a count of 0 would fall below 5 and hide the node, so staying
    // visible shows that no range test was made.
    sign->min_count = 5;
    auto& node = tree.root().add_child(std::move(sign));
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(node.visible());
    EXPECT_TRUE(log.contains("ShowHideIfHave /root/Sign: no item record \"nieznane\""));
}

}  // namespace
}  // namespace orvik
