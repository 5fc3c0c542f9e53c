/*
 * Checks two nodes that set positions during a tree step: one places its visible children in a
 * grid when asked, the other places itself relative to the screen. The tests set the inputs, step
 * once and compare positions, using odd starting positions to tell a node that was moved from one
 * left alone. Coordinates have their origin at the screen's centre, with y growing downwards.
 */
#include <gtest/gtest.h>

#include "game/widgets/arrange_items.hpp"
#include "game/widgets/position_manager.hpp"
#include "tests/game/widgets/widget_world.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;
using H = PositionManager::HORIZONTAL;
using V = PositionManager::VERTICAL;
using U = PositionManager::UNIT;

using LayoutNodes = WidgetFixture;

TEST_F(LayoutNodes, ArrangeItemsSkipsHiddenChildrenOncePerRequest) {
    auto& grid = tree.root().make_child<ArrangeItems>();
    auto& first = grid.make_child<Node2D>("First");
    auto& hidden = grid.make_child<Node2D>("Hidden");
    auto& third = grid.make_child<Node2D>("Third");
    hidden.hide();
    hidden.set_position({7, 8});
    tree.step(1.0 / 60.0);
    EXPECT_EQ(first.position(), (Vec2{}));  // nothing asked yet

    // The flag is a request for one pass: the step that arranges also clears it, so later moves of
    // the children stay until it is set again.
    grid.arrange = true;
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(grid.arrange);
    // The two visible children are placed 100 apart and centred on the origin, so at -50 and 50;
    // the hidden one takes up no place between them.
    EXPECT_EQ(first.position(), (Vec2{-50, 0}));
    EXPECT_EQ(third.position(), (Vec2{50, 0}));
    EXPECT_EQ(hidden.position(), (Vec2{7, 8}));

    first.set_position({1, 1});
    tree.step(1.0 / 60.0);
    EXPECT_EQ(first.position(), (Vec2{1, 1}));  // waits for the next request
}

TEST_F(LayoutNodes, ArrangeItemsTakesFewerThanOneColumnAsOne) {
    auto& grid = tree.root().make_child<ArrangeItems>();
    grid.set_collumns(0);
    EXPECT_EQ(grid.collumns(), 1);
    EXPECT_TRUE(log.contains("ArrangeItems /root/ArrangeItems: collumns 0 taken as 1"));
}

TEST_F(LayoutNodes, PositionManagerAnchorsToTheScreen) {
    // At an edge the value is measured inwards: RIGHT with 20 gives 400 - 20 = 380. At CENTER it
    // is added to 0. PERCENT is a fraction of half the screen: DOWN with 0.25 gives 240 - 60 =
    // 180, and UP with 1.5 passes the centre, -240 + 360 = 120.
    struct Case {
        U unit;
        H horizontal;
        V vertical;
        Vec2 value;
        Vec2 expected;
    };
    // An 800 x 480 screen: half is 400 x 240.
    const Case cases[] = {
        {U::PIXEL, H::RIGHT, V::DOWN, {20, 30}, {380, 210}},
        {U::PIXEL, H::LEFT, V::UP, {20, 30}, {-380, -210}},
        {U::PIXEL, H::CENTER, V::CENTER, {20, -30}, {20, -30}},
        {U::PERCENT, H::LEFT, V::DOWN, {0.5, 0.25}, {-200, 180}},
        {U::PERCENT, H::CENTER, V::UP, {0.5, 1.5}, {200, 120}},
        {U::PERCENT, H::RIGHT, V::CENTER, {0.0, -0.5}, {400, -120}},
    };
    os.set_screen_size(800, 480);
    auto& anchored = tree.root().make_child<PositionManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value.x << ", " << c.value.y);
        anchored.unit = c.unit;
        anchored.horizontal = c.horizontal;
        anchored.vertical = c.vertical;
        anchored.value = c.value;
        // Far from all the expected results, so both coordinates must be written by the step and
        // none can be left over from the case before.
        anchored.set_position({999, 999});
        tree.step(1.0 / 60.0);
        EXPECT_EQ(anchored.position(), c.expected);
    }
}

TEST_F(LayoutNodes, PositionManagerFollowsTheScreenSize) {
    auto& anchored = tree.root().make_child<PositionManager>();
    anchored.horizontal = H::RIGHT;
    tree.step(1.0 / 60.0);
    EXPECT_EQ(anchored.position(), (Vec2{640, 0}));
    // Nothing on the node changes, so the next step has to read the screen size anew: half of 1000
    // is 500.
    os.set_screen_size(1000, 600);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(anchored.position(), (Vec2{500, 0}));
}

}  // namespace
}  // namespace orvik
