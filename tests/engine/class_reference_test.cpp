/*
 * Builds a small registry of made-up node classes and compares the Markdown page that
 * class_reference() writes for chosen names. The classes differ in what the page must handle: each
 * type of setting, an heir that changes one default, a base that cannot be created, and a class
 * without settings. The expected text is tied to the member defaults declared here, so changing
 * one means changing both.
 */
#include "engine/class_reference.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// A registry of its own, so the expected page does not move with the game's classes.
class Lantern : public Node {
public:
    // The order must match the names given to SettingType::enumeration below: Dim is 0 and shows
    // as dim, Bright is 1 and shows as bright.
    enum class Glow { Dim, Bright };
    std::string_view class_name() const override { return "Lantern"; }

    bool lit = true;
    int64_t wicks = 2;
    double height = 1.5;
    // The bar would end a Markdown table cell, so the page has to write it with a backslash.
    std::string caption = "left | right";
    Vec2 spot{3, -4};
    // Shown as #FF800040, alpha last: 0.5 * 255 = 127.5 rounds to 128, hex 80, and 0.25 * 255 =
    // 63.75 rounds to 64, hex 40.
    Color tint{1.0, 0.5, 0.0, 0.25};
    // Full alpha is left out of the text, giving six digits instead of eight.
    Color frame{0.0, 0.0, 0.0, 1.0};
    std::string picture = "images/lantern.png";
    std::string target;
    Glow glow = Glow::Bright;
    std::vector<Glow> moods{Glow::Dim, Glow::Bright};
    std::vector<std::string> lights{"../A", "../B"};
    Variant extra = Variant::new_dictionary([] {
        Dictionary d;
        d.set("page", 1);
        return d;
    }());
    // Left without a value; the page shows it as an empty dictionary.
    Variant notes;
    Signal<> lit_up;
    Signal<> put_out;

    void light() {}
};

// Taller than its base; every other default is the base's.
class TallLantern : public Lantern {
public:
    // Set in the constructor, so the page can learn the new default only from a created object.
    TallLantern() { height = 3.0; }
    std::string_view class_name() const override { return "TallLantern"; }
};

// Cannot be made on its own, so its defaults cannot be read; its heirs show them.
class Fixture : public Node {
public:
    std::string_view class_name() const override { return "Fixture"; }
    virtual void mount() = 0;
    int64_t screws = 4;
};

// Adds only the missing mount(), so its objects can reveal the default of screws.
class Bracket : public Fixture {
public:
    std::string_view class_name() const override { return "Bracket"; }
    void mount() override {}
};

class Shed : public Node {
public:
    std::string_view class_name() const override { return "Shed"; }
};

// The test framework makes a new fixture object for each test, so each one starts with its own
// registry.
class ClassReferenceTest : public ::testing::Test {
protected:
    ClassReferenceTest() {
        using Kind = SettingType::Kind;
        const SettingType glow = SettingType::enumeration({"dim", "bright"});
        // Parents are registered before the classes that name them.
        Node::register_class(registry);
        registry.add<Lantern>("Lantern", "Node")
            .setting("lit", &Lantern::lit)
            .setting("wicks", &Lantern::wicks)
            .setting("height", &Lantern::height)
            .setting("caption", &Lantern::caption)
            .setting("spot", &Lantern::spot)
            .setting("tint", &Lantern::tint)
            .setting("frame", &Lantern::frame)
            .setting("picture", Kind::Image, &Lantern::picture)
            .setting("target", Kind::NodePath, &Lantern::target)
            .setting("glow", glow, &Lantern::glow)
            .setting("moods", SettingType::list_of(glow), &Lantern::moods)
            .setting("lights", SettingType::list_of(SettingType::of(Kind::NodePath)), &Lantern::lights)
            .setting("extra", &Lantern::extra)
            .setting("notes", &Lantern::notes)
            .signal("lit_up", &Lantern::lit_up)
            .signal("put_out", &Lantern::put_out)
            .method("light", &Lantern::light)
            .method("dim_to", {MethodInfo::Arg::Number, MethodInfo::Arg::Bool},
                    [](Lantern&, const std::vector<Variant>&) { return Variant(); });
        registry.add<TallLantern>("TallLantern", "Lantern");
        // The false marks a class that cannot be created, as its pure virtual mount() requires.
        registry.add<Fixture>("Fixture", "Node", false).setting("screws", &Fixture::screws);
        registry.add<Bracket>("Bracket", "Fixture");
        registry.add<Shed>("Shed", "Node")
            .method("open", {MethodInfo::Arg::Text}, [](Shed&, const std::vector<Variant>&) { return Variant(); });
    }
    // For names that are all registered: an unknown one fails the test here, so the test about
    // unknown names calls class_reference() directly.
    std::string markdown(const std::vector<std::string>& names) {
        const ClassReference reference = class_reference(registry, names);
        EXPECT_TRUE(reference.unknown.empty());
        return reference.markdown;
    }
    ClassRegistry registry;
};

TEST_F(ClassReferenceTest, EachSettingShowsItsSceneTypeAndItsDefaultAsAScene) {
    // Compared whole, so that row order, escaping and the blank line between the tables count too.
    // The class name stands only in the first row of its settings, and a method without arguments
    // has no brackets.
    EXPECT_EQ(markdown({"Lantern"}),
              "| Class | Parent | Signals | Methods |\n"
              "|---|---|---|---|\n"
              "| Lantern | Node | `lit_up`, `put_out` | `light`, `dim_to` (number, true or false) |\n"
              "\n"
              "| Class | Setting | Type | Default |\n"
              "|---|---|---|---|\n"
              "| Lantern | `lit` | true or false | `true` |\n"
              "|  | `wicks` | integer | `2` |\n"
              "|  | `height` | number | `1.5` |\n"
              "|  | `caption` | text | `\"left \\| right\"` |\n"
              "|  | `spot` | [x, y] | `[3, -4]` |\n"
              "|  | `tint` | colour | `\"#FF800040\"` |\n"
              "|  | `frame` | colour | `\"#000000\"` |\n"
              "|  | `picture` | image path | `\"images/lantern.png\"` |\n"
              "|  | `target` | node path | `\"\"` |\n"
              "|  | `glow` | one of dim, bright | `\"bright\"` |\n"
              "|  | `moods` | list of values, each one of dim, bright | `[\"dim\", \"bright\"]` |\n"
              "|  | `lights` | list of node paths | `[\"../A\", \"../B\"]` |\n"
              "|  | `extra` | dictionary | `{\"page\": 1}` |\n"
              "|  | `notes` | dictionary | `{}` |\n");
}

TEST_F(ClassReferenceTest, AnHeirShowsOnlyTheInheritedDefaultsItChanges) {
    const std::string tall = markdown({"TallLantern"});
    // The dashes show that inherited signals and methods are not repeated for an heir.
    EXPECT_NE(tall.find("| TallLantern | Lantern | — | — |\n"), std::string::npos) << tall;
    EXPECT_NE(tall.find("| TallLantern | `height` (of Lantern) | number | `3` |\n"), std::string::npos) << tall;
    // Still 2 as in Lantern, so it gets no row; height went from 1.5 to 3 and does.
    EXPECT_EQ(tall.find("`wicks`"), std::string::npos) << tall;

    // A base that cannot be made says so, shows no defaults, and its heir shows them all.
    const std::string fixtures = markdown({"Fixture", "Bracket"});
    EXPECT_NE(fixtures.find("| Fixture (base: not placed itself) | Node | — | — |\n"), std::string::npos) << fixtures;
    EXPECT_NE(fixtures.find("| Fixture | `screws` | integer | — |\n"), std::string::npos) << fixtures;
    // Bracket does not change screws, but its base has no known default to compare with, so the
    // value is listed.
    EXPECT_NE(fixtures.find("| Bracket | `screws` (of Fixture) | integer | `4` |\n"), std::string::npos) << fixtures;
}

TEST_F(ClassReferenceTest, ClassesWithoutSettingsAreNamedInOneLine) {
    // Rows follow the order of the names asked for, not that of registration, where Node comes
    // first. With no setting to show, one sentence replaces the second table.
    EXPECT_EQ(markdown({"Shed", "Node"}),
              "| Class | Parent | Signals | Methods |\n"
              "|---|---|---|---|\n"
              "| Shed | Node | — | `open` (text) |\n"
              "| Node | — | — | — |\n"
              "\n"
              "No settings of their own: Shed, Node.\n");
    // A single class takes the singular wording.
    EXPECT_NE(markdown({"Shed"}).find("No settings of its own: Shed.\n"), std::string::npos);
}

TEST_F(ClassReferenceTest, AClassTheRegistryDoesNotKnowIsReportedAndLeftOut) {
    // The misspelt name stands between two good ones, to show that the names after it are still
    // handled.
    const ClassReference reference = class_reference(registry, {"Shed", "Lanturn", "Bracket"});
    EXPECT_EQ(reference.unknown, (std::vector<std::string>{"Lanturn"}));
    EXPECT_NE(reference.markdown.find("| Shed |"), std::string::npos);
    EXPECT_NE(reference.markdown.find("| Bracket |"), std::string::npos);
    EXPECT_EQ(reference.markdown.find("Lanturn"), std::string::npos);

    // With no known class left the page is empty, without even a table heading.
    EXPECT_EQ(class_reference(registry, {"Lanturn"}).markdown, "");
}

}  // namespace
}  // namespace orvik
