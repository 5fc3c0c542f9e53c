/*
 * Checks that a tree's canvas_revision() changes when something drawn changes and stays put
 * otherwise. One test walks the registered classes and tries each drawn setting with a new value
 * and then with the same one. The other runs a list of changes that are not made through settings:
 * nodes coming and going, visibility, placement and the pressed state of a button. Both compare
 * the number before and after, never its size.
 */
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/node_3d.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"

namespace orvik {
namespace {

// A sound has a place, as a drawn item does, but its own settings draw nothing; the place is
// checked on Node2D.
bool is_drawn(const Node& node) {
    // Tested by name before the casts, which would otherwise let it through as a placed item.
    if (node.class_name() == "AudioPlayer") return false;
    return dynamic_cast<const CanvasItem*>(&node) != nullptr || dynamic_cast<const Node3D*>(&node) != nullptr;
}

// A value of the setting's type that differs from `value`.
Variant other_value(const SettingType& type, const Variant& value) {
    using Kind = SettingType::Kind;
    switch (type.kind) {
    case Kind::Bool: return !value.as_bool();
    case Kind::Int: return value.as_int() + 1;
    case Kind::Real: return value.as_real() + 12.5;
    // Wraps round to stay a valid value: the last of three, 2, becomes 0. It differs from the old
    // value only if the enum has at least two names.
    case Kind::Enum: return (value.as_int() + 1) % static_cast<int64_t>(type.enum_names.size());
    case Kind::Text:
    case Kind::Image: return value.as_text() + "images/other.png";
    case Kind::Vec2: {
        const Array& xy = *value.as_array();
        return Variant::new_array({xy[0].as_real() + 3.0, xy[1].as_real() - 2.0});
    }
    // Halves red and quarters alpha, which keeps both in range: [1, 1, 1, 1] becomes [0.5, 1, 1,
    // 0.25]. At least one of the two must start above zero for the colour to differ.
    case Kind::Color: {
        const Array& rgba = *value.as_array();
        return Variant::new_array(
            {rgba[0].as_real() / 2.0, rgba[1].as_real(), rgba[2].as_real(), rgba[3].as_real() / 4.0});
    }
    // A drawn setting of a new kind fails here until a case is written for it, instead of being
    // passed over.
    default: ADD_FAILURE() << "no other value for a " << type.describe(); return value;
    }
}

TEST(CanvasRevision, EveryDrawnSettingMovesItOnlyWhenItsValueChanges) {
    ClassRegistry registry;
    register_engine_classes(registry);
    std::set<std::string> covered;
    for (const std::string& name : registry.class_names()) {
        // A fresh tree for each class keeps one class's nodes from touching another's revision.
        SceneTree tree;
        std::unique_ptr<Node> created = registry.create(name);
        // A class that cannot be created yields null and is skipped.
        if (!created || !is_drawn(*created)) continue;
        // The node must be in the tree, since changes to loose nodes do not move the revision.
        Node& node = tree.root().add_child(std::move(created));
        for (const SettingInfo* setting : registry.all_settings(*registry.find(name))) {
            if (setting->name == "press_guard") continue;  // when a press counts, not how anything looks
            const Variant changed = other_value(setting->type, setting->get(node));
            uint64_t before = tree.canvas_revision();
            setting->set(node, changed);
            EXPECT_NE(tree.canvas_revision(), before) << name << "." << setting->name << " changed";

            // Read again, because the change above has moved it. Writing the known value and then
            // writing back what the getter returns must both leave it alone; the second also
            // catches a getter and setter that do not agree.
            before = tree.canvas_revision();
            setting->set(node, changed);
            setting->set(node, setting->get(node));
            EXPECT_EQ(tree.canvas_revision(), before) << name << "." << setting->name << " set to what it was";
        }
        covered.insert(name);
    }
    // The exact set keeps the loop from passing by skipping everything, and makes a newly
    // registered drawn class fail the test until it is listed.
    EXPECT_EQ(covered, (std::set<std::string>{"Button", "Label", "Node2D", "Node3D", "Sprite", "TextureButton"}));
}

TEST(CanvasRevision, TheTreeAndTheDrawnStateOutsideTheSettingsMoveIt) {
    SceneTree tree;
    Node2D& group = tree.root().make_child<Node2D>("Group");
    BaseButton& button = group.make_child<BaseButton>("Button");
    Node& spare_holder = tree.root().make_child<Node>("SpareHolder");
    auto press = [&](InputEvent::Type type) { tree.input({type, {0, 0}, 0}); };
    // The steps build on one another and must keep their order: the picture is removed after it
    // was added, and hiding twice moves the revision only the first time. A new step must leave
    // the state that the next one expects.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool moves;
    } steps[] = {
        {"a node added", [&] { group.make_child<Sprite>("Picture"); }, true},
        {"a node added to a node outside the tree",
         [&] {
             Node2D loose;
             // The parent is a local outside the tree, and both nodes are gone when the lambda
             // returns.
             loose.make_child<Sprite>("Picture");
         },
         false},
        {"a node removed", [&] { group.remove_child(*group.find_child("Picture")); }, true},
        {"a node queued for freeing, before the frame ends", [&] { spare_holder.queue_free(); }, false},
        {"the frame ends and frees it", [&] { tree.step(0.0); }, true},
        {"a frame in which nothing happens", [&] { tree.step(0.0); }, false},
        {"the screen replaced", [&] { tree.set_current_scene(std::make_unique<Node2D>("Screen")); }, true},
        {"hidden", [&] { group.hide(); }, true},
        {"hidden again", [&] { group.hide(); }, false},
        {"shown", [&] { group.show(); }, true},
        {"turned in radians", [&] { group.set_rotation(0.5); }, true},
        {"turned to the same angle", [&] { group.set_rotation(0.5); }, false},
        {"placed in scene coordinates",
         [&] {
             button.set_global_position({40, 30});
         },
         true},
        {"placed there again",
         [&] {
             // The same point as before: the group's 0.5 radian turn must not make the conversion
             // to local coordinates yield a slightly different position.
             button.set_global_position({40, 30});
         },
         false},
        {"the button held down", [&] { press(InputEvent::Type::PointerDown); }, true},
        {"the pointer moved while held", [&] { press(InputEvent::Type::PointerMotion); }, false},
        {"the button disabled while held (it lets go)", [&] { button.set_disabled(true); }, true},
        {"released after it let go", [&] { press(InputEvent::Type::PointerUp); }, false},
        {"enabled and held down",
         [&] {
             // Needed because the button was disabled while held and would refuse the press.
             button.set_disabled(false);
             press(InputEvent::Type::PointerDown);
         },
         true},
        {"released", [&] { press(InputEvent::Type::PointerUp); }, true},
    };
    for (const auto& step : steps) {
        // Taken anew for each step, so one wrong step does not upset the verdict on those after
        // it.
        const uint64_t before = tree.canvas_revision();
        step.apply();
        EXPECT_EQ(tree.canvas_revision() != before, step.moves) << step.change;
    }
}

}  // namespace
}  // namespace orvik
