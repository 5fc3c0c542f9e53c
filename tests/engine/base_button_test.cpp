/*
 * Sends pointer events through a SceneTree and counts the presses that buttons report. The tests
 * settle which of two overlapping buttons gets a tap, when a button that has just appeared ignores
 * taps, and how parents affect visibility and hit area. Time passes only through tree.step(), so
 * the guard delays are exact and need no real waiting.
 */
#include "engine/base_button.hpp"

#include <gtest/gtest.h>
#include <memory>

#include "engine/node_3d.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {
namespace {

// Two overlapping buttons about 100 wide: lower spans x from -50 to 50, upper from -10 to 90. A
// tap at x = 30 is on both, one at x = -40 on lower alone. The handlers capture this, so a scene
// must not be copied or moved.
struct ButtonScene {
    // Must stay the first member: the references below are initialised from its root.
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
    // The node itself moves to the new parent, so s.upper still refers to it.
    roof.add_child(s.tree.root().remove_child(s.upper));
    roof.set_visible(false);
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 0);
    EXPECT_EQ(s.lower_presses, 1);
    roof.set_visible(true);
    s.tree.step(0.5);  // past the guard of a button that appears under the player's taps
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 1);
}

// The upper button appears where the player has just tapped the lower one (a deposit filled and
// the way on shows in its place); the player taps again after `delay`.
TEST(BaseButton, AButtonShownUnderTheTapsIgnoresThemForItsGuardAndSwallowsThem) {
    struct Case {
        double press_guard;
        double delay;
        int upper_presses;
    };
    // With a 0.35 s guard, taps after 0.1 and 0.3 s are ignored and one after 0.4 s counts. A
    // guard of 0 lets even an immediate tap through, and a guard of 1 still blocks at 0.6 s.
    for (const Case c :
         {Case{0.35, 0.1, 0}, Case{0.35, 0.3, 0}, Case{0.35, 0.4, 1}, Case{0.0, 0.0, 1}, Case{1.0, 0.6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.press_guard << " s guard, tap after " << c.delay << " s");
        ButtonScene s;
        s.upper.press_guard = c.press_guard;
        s.upper.hide();
        // One frame must pass while upper is hidden; hiding and showing it within a single frame
        // would not count as appearing.
        s.tree.step(1.0 / 60.0);
        // Runs beside the counting handler, so upper appears during the first tap, right under the
        // finger.
        s.lower.pressed.connect(s.lower, [&s] { s.upper.show(); });
        s.tap({30, 0});
        s.tree.step(c.delay);
        s.tap({30, 0});
        EXPECT_EQ(s.upper_presses, c.upper_presses);
        EXPECT_EQ(s.lower_presses, 1) << "a swallowed tap does not reach what lies under it";
    }
}

TEST(BaseButton, TheGuardHoldsWhileThePlayerTapsOnThenTheButtonAnswers) {
    ButtonScene s;
    s.upper.hide();
    s.tree.step(1.0 / 60.0);
    s.lower.pressed.connect(s.lower, [&s] { s.upper.show(); });
    s.tap({30, 0});
    // Ignored taps at 0.1, 0.2 and 0.3 s do not restart the guard: it runs from the moment the
    // button appeared, so the tap at 0.4 s counts.
    for (int i = 0; i < 3; ++i) {
        s.tree.step(0.1);
        s.tap({30, 0});
    }
    EXPECT_EQ(s.upper_presses, 0);
    s.tree.step(0.1);
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 1) << "0.4 s after it appeared";
}

TEST(BaseButton, AButtonAlreadyThereOrShownAwayFromTheTapsAnswersAtOnce) {
    ButtonScene s;
    for (int i = 0; i < 5; ++i) {
        s.tap({30, 0});
        s.tree.step(0.1);
    }
    EXPECT_EQ(s.upper_presses, 5);

    s.upper.hide();
    s.tree.step(2.0);
    s.upper.show();
    // Well inside the guard time, yet the tap counts, because the guard needs a recent tap at the
    // button's place.
    s.tree.step(0.05);
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 6) << "the last tap was long before it appeared";

    s.upper.hide();
    s.tree.step(1.0 / 60.0);
    s.tap({-40, 0});  // on the lower button only, clear of the upper one
    s.upper.show();
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 7) << "it came up away from the finger";

    // Hidden and shown again within one frame (a panel laid out anew) it never left the screen.
    s.tree.step(1.0);
    s.tap({30, 0});
    s.upper.hide();
    s.upper.show();
    s.tap({30, 0});
    EXPECT_EQ(s.upper_presses, 9);
}

TEST(BaseButton, AButtonOfANewSceneIgnoresTheTapsThatOpenedIt) {
    SceneTree tree;
    auto first = std::make_unique<Node2D>("First");
    BaseButton& waypoint = first->make_child<BaseButton>("Waypoint");
    tree.set_current_scene(std::move(first));
    auto second = std::make_unique<Node2D>("Second");
    BaseButton& next = second->make_child<BaseButton>("Next");
    int next_presses = 0;
    next.pressed.connect(next, [&] { ++next_presses; });
    // The handler moves the scene out of second, so it can serve one press only. The reference
    // next stays valid, since the node keeps its place in memory.
    waypoint.pressed.connect(waypoint, [&] { tree.change_scene(std::move(second)); });
    const auto tap = [&tree] {
        tree.input({InputEvent::Type::PointerDown, {0, 0}, 0});
        tree.input({InputEvent::Type::PointerUp, {0, 0}, 0});
    };
    tap();
    tree.step(0.2);  // the new scene comes in at the end of this frame
    // No time has passed since the new scene came in, so its button must ignore this tap although
    // it was never hidden.
    tap();
    EXPECT_EQ(next_presses, 0);
    tree.step(0.4);
    tap();
    EXPECT_EQ(next_presses, 1);
}

TEST(BaseButton, ReleaseOutsideCancelsThePress) {
    ButtonScene s;
    s.tree.input({InputEvent::Type::PointerDown, {-40, 0}, 0});
    // Shows that the press did begin, so the missing count below is due to the release outside.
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
    // The panel's scale doubles both offset and size: 200 + 2 * 10 = 220 for the centre, and 100
    // on each side gives 120 to 320. So 310 is inside and 330 outside.
    button.set_position({10, 0});  // global centre (220, 100), 200 wide
    EXPECT_TRUE(button.accepts_press({310, 100}));
    EXPECT_FALSE(button.accepts_press({330, 100}));
    panel.hide();
    EXPECT_FALSE(button.accepts_press({220, 100}));
}

}  // namespace
}  // namespace orvik
