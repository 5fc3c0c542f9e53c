#include <gtest/gtest.h>

#include "engine/base_button.hpp"
#include "engine/node_3d.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {
namespace {

struct ButtonScene {
    SceneTree tree;
    BaseButton& lower = tree.root().make_child<BaseButton>("Lower");
    BaseButton& upper = tree.root().make_child<BaseButton>("Upper");
    int lower_presses = 0;
    int upper_presses = 0;

    ButtonScene() {
        upper.set_position({40, 0});
        lower.pressed.connect(lower, [this] { ++lower_presses; });
        upper.pressed.connect(upper, [this] { ++upper_presses; });
    }
    void tap(Vec2 at) {
        tree.input({InputEvent::Type::PointerDown, at, 0});
        tree.input({InputEvent::Type::PointerUp, at, 0});
    }
};

TEST(BaseButton, TopmostButtonUnderThePointerTakesTheTap) {
    ButtonScene s;
    s.tap({30, 0});  // both cover it: the later one is drawn on top
    s.tap({-40, 0});
    EXPECT_EQ(s.upper_presses, 1);
    EXPECT_EQ(s.lower_presses, 1);
}

TEST(BaseButton, HiddenOrDisabledButtonLetsTheTapThrough) {
    ButtonScene s;
    s.upper.set_disabled(true);
    s.tap({30, 0});
    s.upper.set_disabled(false);
    s.upper.hide();
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 0);
    EXPECT_EQ(s.lower_presses, 2);
}

TEST(BaseButton, AButtonUnderAHiddenModelPartLetsTheTapThrough) {
    ButtonScene s;
    Node3D& roof = s.tree.root().make_child<Node3D>("Roof");
    roof.add_child(s.tree.root().remove_child(s.upper));
    roof.set_visible(false);
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 0);
    EXPECT_EQ(s.lower_presses, 1);
    roof.set_visible(true);
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 1);
}

TEST(BaseButton, ReleaseOutsideCancelsThePress) {
    ButtonScene s;
    s.tree.input({InputEvent::Type::PointerDown, {-40, 0}, 0});
    EXPECT_TRUE(s.lower.is_pressed_down());
    s.tree.input({InputEvent::Type::PointerUp, {300, 300}, 0});
    EXPECT_EQ(s.lower_presses, 0);
    EXPECT_FALSE(s.lower.is_pressed_down());
}

TEST(BaseButton, HitAreaFollowsParentTransform) {
    SceneTree tree;
    Node2D& panel = tree.root().make_child<Node2D>("Panel");
    panel.set_position({200, 100});
    panel.set_scale({2, 2});
    BaseButton& button = panel.make_child<BaseButton>("Button");
    button.set_position({10, 0});  // global centre (220, 100), 200 wide
    EXPECT_TRUE(button.accepts_press({310, 100}));
    EXPECT_FALSE(button.accepts_press({330, 100}));
    panel.hide();
    EXPECT_FALSE(button.accepts_press({220, 100}));
}

}  // namespace
}  // namespace orvik
