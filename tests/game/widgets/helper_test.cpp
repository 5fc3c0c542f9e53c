/*
 * Tests the shared helper node that lays out children in a centred grid and draws a sprite as a
 * status bar. The grid part sets child positions from the number of children, the spacing and the
 * columns. The bar part sets a sprite's scale, position and, on request, colour from a value and
 * its maximum, and needs the texture's width to keep the left end in place. For that the fixture
 * writes a small image file into a temporary content folder.
 */
#include "game/widgets/helper.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "engine/sprite.hpp"
#include "tests/game/widgets/widget_world.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;

// The lengths are given because the pieces contain zero bytes, at which a plain C string would
// end. The data stops after the IHDR chunk and has no pixels; the bar tests use it only for its
// size.
std::string png_200_by_20() {
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0d", 4) + "IHDR" +
           std::string("\0\0\0\xc8\0\0\0\x14\x08\x06\0\0\0", 13) + "\xc8\xa4\x72\xca";
}

class HelperTest : public WidgetFixture {
protected:
    // A container with `n` 2-D children, each first placed far away.
    Node& container_with(int n) {
        Node& container = tree.root().make_child<Node>("Container");
        // The far position is not a valid grid place in these tests, so a child that the layout
        // skips shows up in the comparison.
        for (int i = 0; i < n; ++i) container.make_child<Node2D>("Item" + std::to_string(i)).set_position({999, 999});
        return container;
    }
    static std::vector<Vec2> positions(const Node& container) {
        std::vector<Vec2> out;
        // The cast is unchecked, so this works only for containers whose children are all Node2D,
        // as container_with makes them.
        for (const auto& child : container.children()) out.push_back(static_cast<Node2D&>(*child).position());
        return out;
    }
    // The scale and position differ from the defaults, so a test can tell which values a call
    // replaced and which it left alone.
    Sprite& bar() {
        temp.write("content/images/bar.png", png_200_by_20());
        Sprite& sprite = tree.root().make_child<Sprite>("Bar");
        sprite.set_texture("images/bar.png");
        sprite.set_scale({1.0, 2.0});
        sprite.set_position({5.0, 7.0});
        return sprite;
    }
};

TEST_F(HelperTest, IsFoundByItsFixedName) {
    Node& scene = tree.root().make_child<Node>("Scene");
    EXPECT_EQ(Helper::of(scene), &helper);
}

TEST_F(HelperTest, ArrangeItemsCentresTheGrid) {
    struct Case {
        int children;
        int columns;
        std::vector<Vec2> expected;
    };
    // The grid is centred on the origin by its used columns and rows. Five children in 3 columns
    // make 2 rows, so x starts at -(3 - 1) x 100 / 2 = -100 and y at -50; the short last row
    // begins at the left and is not centred. Two children use only 2 of 3 columns and so start at
    // -50.
    const Case cases[] = {
        {5, 3, {{-100, -50}, {0, -50}, {100, -50}, {-100, 50}, {0, 50}}},
        {2, 3, {{-50, 0}, {50, 0}}},
        {6, 3, {{-100, -50}, {0, -50}, {100, -50}, {-100, 50}, {0, 50}, {100, 50}}},
        {3, 1, {{0, -100}, {0, 0}, {0, 100}}},
        {0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children in " + std::to_string(c.columns) + " columns");
        Node& container = container_with(c.children);
        helper.arrange_items(container, {100, 100}, c.columns);
        EXPECT_EQ(positions(container), c.expected);
        container.queue_free();
        // The removal is only queued above; this step of no time carries it out before the next
        // row makes another node named Container.
        tree.step(0.0);
    }
}

TEST_F(HelperTest, ArrangeItemsPlacesHiddenChildrenToo) {
    Node& container = container_with(3);
    static_cast<Node2D&>(*container.child(1)).hide();
    helper.arrange_items(container, {40, 10}, 2);
    // The hidden middle child keeps its cell at (20, -5), so the third one goes to the second row
    // and does not move up.
    EXPECT_EQ(positions(container), (std::vector<Vec2>{{-20, -5}, {20, -5}, {-20, 5}}));
}

TEST_F(HelperTest, ArrangeItemsTakesFewerThanOneColumnAsOne) {
    Node& container = container_with(2);
    helper.arrange_items(container, {100, 100}, 0);
    EXPECT_EQ(positions(container), (std::vector<Vec2>{{0, -50}, {0, 50}}));
    EXPECT_TRUE(log.contains("Helper: arrange_items of Container with 0 columns; using 1"));
}

TEST_F(HelperTest, StatusBarShrinksTowardsItsLeftEnd) {
    struct Case {
        double durability;
        double max;
        double scale;
        double x;
    };
    // The scale is the value over the maximum, held between 0 and 1. The sprite is drawn around
    // its centre, so x moves by half the lost width: at 0.5 that is -(1 - 0.5) x 200 / 2 = -50.
    // One sprite serves all rows, so a call must not build on the scale left by the one before.
    const Case cases[] = {
        {50, 100, 0.5, -50},   // w = 200: the left end stays at -100
        {150, 100, 1.0, 0},    // above the maximum: a full bar
        {-5, 100, 0.0, -100},  // below zero: an empty bar
        {100, 100, 1.0, 0},
    };
    Sprite& sprite = bar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.durability);
        helper.status_bar_scale(sprite, c.durability, c.max);
        EXPECT_DOUBLE_EQ(sprite.scale().x, c.scale);
        EXPECT_DOUBLE_EQ(sprite.scale().y, 2.0);
        EXPECT_EQ(sprite.position(), (Vec2{c.x, 0.0}));
        EXPECT_EQ(sprite.modulate(), Color{});  // not coloured
    }
}

TEST_F(HelperTest, StatusBarColoursByStrictThresholds) {
    struct Case {
        double durability;
        Color color;
    };
    // The limits belong to the lower colour: 70 is still half and 30 is already low, while 71 and
    // 31 fall just above.
    const Case cases[] = {
        {71, Helper::full_color}, {70, Helper::half_color}, {31, Helper::half_color},
        {30, Helper::low_color},  {0, Helper::low_color},   {200, Helper::full_color},
    };
    Sprite& sprite = bar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.durability);
        helper.status_bar_scale(sprite, c.durability, 100, true);
        EXPECT_EQ(sprite.modulate(), c.color);
    }
    EXPECT_EQ(Helper::half_color, (Color{254 / 255.0, 235 / 255.0, 138 / 255.0, 1.0}));
}

TEST_F(HelperTest, StatusBarWithoutMaximumIsUntouched) {
    Sprite& sprite = bar();
    sprite.set_modulate({0.1, 0.2, 0.3, 0.4});
    // A maximum of 0 would mean dividing by zero, so the call has to leave before it changes
    // scale, place or colour, even with colouring switched on.
    helper.status_bar_scale(sprite, 10, 0, true);
    EXPECT_EQ(sprite.scale(), (Vec2{1.0, 2.0}));
    EXPECT_EQ(sprite.position(), (Vec2{5.0, 7.0}));
    EXPECT_EQ(sprite.modulate(), (Color{0.1, 0.2, 0.3, 0.4}));
}

TEST_F(HelperTest, StatusBarOfUnknownWidthKeepsItsPlaceAndIsLoggedOnce) {
    Sprite& sprite = bar();
    sprite.set_texture("images/missing.png");
    // Scale and colour need no width and are still applied; only the shift does, so the old
    // position stays. Three calls leave one line from the size lookup and one from the helper,
    // which keeps a bar updated over and over from filling the log.
    for (int i = 0; i < 3; ++i) helper.status_bar_scale(sprite, 25, 100, true);
    EXPECT_DOUBLE_EQ(sprite.scale().x, 0.25);
    EXPECT_EQ(sprite.modulate(), Helper::low_color);
    EXPECT_EQ(sprite.position(), (Vec2{5.0, 7.0}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ImageSizes: cannot open images/missing.png",
                                                     "Helper: no size for images/missing.png"}));
}

}  // namespace
}  // namespace orvik
