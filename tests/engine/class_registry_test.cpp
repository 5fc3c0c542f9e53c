/*
 * Exercises the registry of node classes: lookup by name, creation by name, and settings that read
 * and write a node's fields through Variants. The fixture fills a fresh registry with the engine's
 * classes and TestWidget for each test, so replacing an entry in one test does not reach another.
 * Lookups of settings, signals and methods start from a ClassInfo and climb to its bases, and what
 * they return is then applied to a node object that the test made itself.
 */
#include "engine/class_registry.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <numbers>

#include "engine/engine_classes.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "tests/support/test_widget.hpp"

namespace orvik {
namespace {

using testing::TestWidget;

class ClassRegistryTest : public ::testing::Test {
protected:
    ClassRegistryTest() {
        register_engine_classes(registry);
        testing::TestWidget::register_class(registry);
    }
    // For names that must exist; a miss is reported with the name. A test that expects a miss
    // calls registry.find directly, as the one for "Spriet" does.
    const ClassInfo& info(std::string_view name) {
        const ClassInfo* cls = registry.find(name);
        EXPECT_NE(cls, nullptr) << name;
        return *cls;
    }
    ClassRegistry registry;
};

TEST_F(ClassRegistryTest, LookupsSearchTheClassAndThenItsBases) {
    EXPECT_NE(registry.find_setting(info("Sprite"), "visible"), nullptr);   // CanvasItem
    EXPECT_NE(registry.find_setting(info("Sprite"), "rotation"), nullptr);  // Node2D
    EXPECT_NE(registry.find_signal(info("TextureButton"), "pressed"), nullptr);
    EXPECT_NE(registry.find_method(info("Label"), "hide"), nullptr);
    EXPECT_EQ(registry.find_setting(info("Node2D"), "texture"), nullptr);  // bases do not see their heirs
    EXPECT_EQ(registry.find_signal(info("Timer"), "pressed"), nullptr);
    EXPECT_EQ(registry.find("Spriet"), nullptr);

    std::vector<std::string> names;
    for (const SettingInfo* entry : registry.all_settings(info("Sprite"))) names.push_back(entry->name);
    // The order is checked too: inherited settings come first, from the furthest base down, and
    // Sprite's own begin at "texture".
    EXPECT_EQ(names, (std::vector<std::string>{"visible", "modulate", "position", "rotation", "scale", "texture",
                                               "offset", "centered", "flip_h", "flip_v"}));
}

TEST_F(ClassRegistryTest, CreatesOnlyConcreteClassesThatKnowTheirOwnName) {
    // Null is the answer for these base classes as well as for an unknown name, so the result
    // alone does not tell the two cases apart.
    EXPECT_EQ(registry.create("CanvasItem"), nullptr);
    EXPECT_EQ(registry.create("BaseButton"), nullptr);
    EXPECT_EQ(registry.create("Nothing"), nullptr);
    // A class that forgot to override class_name() would be looked up as its base.
    for (const std::string& name : registry.class_names()) {
        // Registered classes that cannot be created give null here and are skipped.
        if (std::unique_ptr<Node> node = registry.create(name)) {
            EXPECT_EQ(node->class_name(), name);
            // A node made by name also starts out with its class name as its node name.
            EXPECT_EQ(node->name(), name);
        }
    }
}

TEST_F(ClassRegistryTest, SettingsReadAndWriteTheCanonicalForm) {
    Sprite sprite;
    const ClassInfo& cls = info("Sprite");
    // The setting speaks degrees while the node keeps radians: 90 goes in, about 1.5708 is stored,
    // and reading converts back to 90. Both checks allow for rounding.
    registry.find_setting(cls, "rotation")->set(sprite, 90.0);
    EXPECT_NEAR(sprite.rotation(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(registry.find_setting(cls, "rotation")->get(sprite).as_real(), 90.0, 1e-9);

    registry.find_setting(cls, "modulate")->set(sprite, Variant::new_array({1.0, 0.5, 0.0, 0.25}));
    EXPECT_EQ(sprite.modulate(), (Color{1.0, 0.5, 0.0, 0.25}));
    registry.find_setting(cls, "position")->set(sprite, Variant::new_array({3.0, -4.0}));
    // Whole reals are printed without a fraction, so 3.0 and -4.0 come out as 3 and -4.
    EXPECT_EQ(to_json(registry.find_setting(cls, "position")->get(sprite)), "[3,-4]");

    Label label;
    registry.find_setting(info("Label"), "align")->set(label, int64_t{2});
    EXPECT_EQ(label.align(), Label::Align::Right);

    // An oversized count saturates instead of wrapping around.
    TestWidget widget;
    // 2^40 has 32 zero low bits, so a plain narrowing to a 32-bit int would give 0, not INT_MAX.
    registry.find_setting(info("TestWidget"), "count")->set(widget, int64_t{1} << 40);
    EXPECT_EQ(widget.count, INT_MAX);
}

TEST_F(ClassRegistryTest, DescribesTypesForDesigners) {
    using Kind = SettingType::Kind;
    EXPECT_EQ(SettingType::of(Kind::Int).describe(), "integer");
    EXPECT_EQ(SettingType::list_of(SettingType::of(Kind::NodePath)).describe(), "list of node paths");
    EXPECT_EQ(SettingType::enumeration({"none", "tools"}).describe(), "one of none, tools");
    // The plural passes down through the nesting: "integer" becomes "integers", then "lists of
    // integers" inside the outer list.
    EXPECT_EQ(SettingType::list_of(SettingType::list_of(SettingType::of(Kind::Int))).describe(),
              "list of lists of integers");
    // A message about a wrong colour says how to write one; the reference names the type only.
    EXPECT_EQ(SettingType::of(Kind::Color).describe(), "colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    EXPECT_EQ(SettingType::of(Kind::Color).name(), "colour");
    EXPECT_EQ(SettingType::list_of(SettingType::of(Kind::Color)).name(), "list of colours");
}

TEST_F(ClassRegistryTest, ASecondRegistrationReplacesTheFirstAndIsLogged) {
    // The capture has to exist before the second add, which is the call that logs.
    LogCapture log;
    registry.add<Node>("Node", "");
    EXPECT_TRUE(log.contains("ClassRegistry: Node registered twice"));
    EXPECT_NE(registry.create("Node"), nullptr);
}

}  // namespace
}  // namespace orvik
