/*
 * Checks how SceneLoader turns JSON scene files into nodes: converting settings, building
 * children, instancing other scene files and wiring signals to methods. Each test writes its
 * scenes into a temporary content folder, instantiates one and inspects both the nodes and the
 * collected errors. A fault inside a scene is reported with its file and node, and the rest is
 * still built; a file that is no scene at all gives null. Error lists are mostly compared in full,
 * so an extra report fails a test just as a missing one does. The last test also puts the scene
 * into a SceneTree, since its timer needs frames to run.
 */
#include "engine/scene_loader.hpp"

#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/test_widget.hpp"

namespace orvik {
namespace {

using testing::TestWidget;

// Gives each test its own content folder, class registry, loader and log capture, so that files
// and cached scenes do not carry over between tests.
class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        register_engine_classes(registry);
        testing::TestWidget::register_class(registry);
        // These hold a plain word instead of real image or sound data; the settings that name them
        // need the files to exist, not to be decodable.
        content.write("images/axe.png", "png");
        content.write("sounds/chop.wav", "wav");
    }

    // Turns errors into text so that a whole list, with file and node names, can be compared in
    // one step.
    std::vector<std::string> texts(const std::vector<ContentError>& errors) {
        std::vector<std::string> out;
        for (const ContentError& error : errors) out.push_back(error.to_text());
        return out;
    }

    testing::TempDir content;
    ClassRegistry registry;
    // Built from the registry and the folder path, so it must stay below both: members are
    // constructed in the order of their declaration. The constructor body registers the classes
    // after the loader already exists.
    SceneLoader loader{registry, content.path()};
    LogCapture log;
};

struct ConversionCase {
    SettingType type;
    std::string json;
    std::string expected;  // the canonical value as JSON, or the start of the fault
};

TEST_F(SceneLoaderTest, ConvertsEachSettingTypeAndRejectsWrongValues) {
    using Kind = SettingType::Kind;
    const auto of = SettingType::of;
    // The names count from 0, so "tools" converts to 1. The number 2 is accepted as "seeds", while
    // 3 lies past the end.
    const SettingType kinds = SettingType::enumeration({"none", "tools", "seeds"});
    // Each element is converted by the element type, and faults count elements from 1: in [1, 2.5]
    // the fault is at element 2.
    const SettingType ints = SettingType::list_of(of(Kind::Int));
    // Whole reals such as 3.0 pass as integers, but 2.5 is refused instead of rounded, and 1e300
    // is whole but too large. A colour without alpha gets 1, and in "#00ff0000" the last pair is
    // the alpha, 0. Colour parts above 1 are refused. An image path may be empty; otherwise it
    // must name a file, not a folder, inside the content folder. A node path is checked for being
    // text, not for leading anywhere.
    const ConversionCase cases[] = {
        {of(Kind::Int), "3", "3"},
        {of(Kind::Int), "3.0", "3"},
        {of(Kind::Int), "-7", "-7"},
        {of(Kind::Int), "2.5", "expected integer, got 2.5"},
        {of(Kind::Int), "\"3\"", "expected integer, got \"3\""},
        {of(Kind::Int), "1e300", "expected integer"},
        {of(Kind::Real), "2.5", "2.5"},
        {of(Kind::Real), "true", "expected number, got true"},
        {of(Kind::Bool), "false", "false"},
        {of(Kind::Bool), "1", "expected true or false, got 1"},
        {of(Kind::Text), "\"hi\"", "\"hi\""},
        {of(Kind::Text), "5", "expected text, got 5"},
        {of(Kind::Vec2), "[1, -2.5]", "[1,-2.5]"},
        {of(Kind::Vec2), "[1]", "expected [x, y], got [1]"},
        {of(Kind::Vec2), "[1, \"a\"]", "expected [x, y]"},
        {of(Kind::Color), "\"#FF0000\"", "[1,0,0,1]"},
        {of(Kind::Color), "\"#00ff0000\"", "[0,1,0,0]"},
        {of(Kind::Color), "[1, 0.5, 0]", "[1,0.5,0,1]"},
        {of(Kind::Color), "\"#GG0000\"", "expected colour"},
        {of(Kind::Color), "\"red\"", "expected colour"},
        {of(Kind::Color), "[2, 0, 0]", "expected colour"},
        {of(Kind::Image), "\"images/axe.png\"", "\"images/axe.png\""},
        {of(Kind::Image), "\"\"", "\"\""},
        {of(Kind::Image), "\"images/saw.png\"", "no file \"images/saw.png\" in the content folder"},
        {of(Kind::Image), "\"images\"", "no file \"images\""},
        {of(Kind::Image), "\"../images/axe.png\"", "\"../images/axe.png\" lies outside the content folder"},
        {of(Kind::Image), "\"/etc/passwd\"", "\"/etc/passwd\" lies outside"},
        {of(Kind::Sound), "\"sounds/chop.wav\"", "\"sounds/chop.wav\""},
        {of(Kind::Sound), "\"sounds/saw.wav\"", "no file"},
        {of(Kind::Scene), "\"scenes/none.json\"", "no file"},
        {of(Kind::NodePath), "\"../Bed\"", "\"../Bed\""},
        {of(Kind::NodePath), "5", "expected node path, got 5"},
        {kinds, "\"tools\"", "1"},
        {kinds, "2", "2"},
        {kinds, "3", "expected one of none, tools, seeds, got 3"},
        {kinds, "1.5", "expected one of"},
        {kinds, "\"hammers\"", "expected one of none, tools, seeds, got \"hammers\""},
        {ints, "[1, 2.0]", "[1,2]"},
        {ints, "[]", "[]"},
        {ints, "[1, 2.5]", "element 2: expected integer, got 2.5"},
        {ints, "5", "expected list of integers, got 5"},
        {of(Kind::Dictionary), "{\"a\": [1]}", "{\"a\":[1]}"},
        {of(Kind::Dictionary), "[]", "expected dictionary, got []"},
    };
    for (const ConversionCase& c : cases) {
        // Names the row in failure messages, since all rows share the same assertions.
        SCOPED_TRACE(c.type.describe() + " <- " + c.json);
        const std::optional<Variant> value = parse_json(c.json);
        ASSERT_TRUE(value);
        std::string error;
        const std::optional<Variant> converted = loader.convert_setting(c.type, *value, &error);
        // The expected column serves both outcomes. A value that converts when a fault was
        // expected is compared with the fault text and fails, and the reverse fails in the same
        // way.
        if (converted) {
            EXPECT_EQ(to_json(*converted), c.expected);
        } else {
            // Only the start is compared, so a row may leave out the end of a long message; the
            // full text is printed on failure.
            EXPECT_EQ(error.substr(0, c.expected.size()), c.expected) << error;
        }
    }
    // Integers arrive as integers, so an integer field never sees a fraction.
    EXPECT_TRUE(loader.convert_setting(of(Kind::Int), 3.0)->is_int());
}

TEST_F(SceneLoaderTest, BuildsAPrettyMultiLineSceneWithSettingsGroupsAndChildren) {
    content.write("scenes/shed.json", R"({
  "type": "Node2D",
  "name": "Shed",
  "groups": ["buildings"],
  "settings": { "position": [10, -20], "rotation": 90 },
  "children": [
    { "type": "Sprite", "name": "Axe",
      "settings": { "texture": "images/axe.png", "flip_h": true, "modulate": "#FFFFFF80" } },
    { "type": "Label", "name": "Caption", "settings": { "text": "shed_title", "align": "right", "font_size": 32 } },
    { "type": "Timer", "name": "Tick", "settings": { "wait_time": 0.5, "one_shot": true } }
  ]
}
)");
    std::vector<ContentError> errors;
    // The result is owned by the test and belongs to no tree, so the paths below are relative to
    // the scene's root.
    std::unique_ptr<Node> shed = loader.instantiate("scenes/shed.json", &errors);
    ASSERT_NE(shed, nullptr);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(texts(errors));
    EXPECT_EQ(shed->name(), "Shed");
    EXPECT_TRUE(shed->is_in_group("buildings"));
    // The cast is unchecked and relies on the file giving "Node2D" as the root's type.
    EXPECT_EQ(static_cast<Node2D&>(*shed).position(), (Vec2{10, -20}));
    auto* axe = shed->get_node_as<Sprite>("Axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->texture(), "images/axe.png");
    EXPECT_TRUE(axe->flip_h());
    // The last pair of "#FFFFFF80" is hexadecimal 80, which is 128, so the alpha is 128 / 255,
    // about 0.502.
    EXPECT_NEAR(axe->modulate().a, 128 / 255.0, 1e-12);
    auto* caption = shed->get_node_as<Label>("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->align(), Label::Align::Right);
    EXPECT_EQ(caption->font_size(), 32);
    auto* tick = shed->get_node_as<Timer>("Tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->one_shot);
    EXPECT_DOUBLE_EQ(tick->wait_time(), 0.5);
}

TEST_F(SceneLoaderTest, ReportsFaultsWithFileAndNodePathAndBuildsTheRest) {
    // Each direct child has a different kind of fault. Thing also carries a setting its unknown
    // class cannot check, and Inner below it is correct; neither may add a report.
    content.write("scenes/bad.json", R"({ "type": "Node2D", "name": "Root", "children": [
      { "type": "Spriet", "name": "Thing", "settings": { "texture": "images/axe.png" },
        "children": [ { "type": "Sprite", "name": "Inner" } ] },
      { "type": "Sprite", "name": "Good",
        "settings": { "textur": "images/axe.png", "flip_h": "yes", "texture": "images/saw.png", "flip_v": true } },
      { "type": "CanvasItem", "name": "Abstract" },
      { "name": "Nameless" },
      { "type": "Node", "name": "a/b", "setings": {} }
    ] })");
    std::vector<ContentError> errors;
    std::unique_ptr<Node> root = loader.instantiate("scenes/bad.json", &errors);
    ASSERT_NE(root, nullptr);
    // Reports follow the order of the children, and within Good the order of its settings. The
    // node with the refused name "a/b" is reported under its class name, Node.
    const std::vector<std::string> expected = {
        "scenes/bad.json Thing: unknown class \"Spriet\"",
        "scenes/bad.json Good: unknown setting \"textur\" for Sprite",
        "scenes/bad.json Good: setting \"flip_h\": expected true or false, got \"yes\"",
        "scenes/bad.json Good: setting \"texture\": no file \"images/saw.png\" in the content folder",
        "scenes/bad.json Abstract: class CanvasItem cannot be placed in a scene on its own",
        "scenes/bad.json Nameless: a node needs a \"type\" or an \"instance\"",
        "scenes/bad.json Node: \"name\" must be a text without \"/\", got \"a/b\"",
        "scenes/bad.json Node: unknown key \"setings\"",
    };
    EXPECT_EQ(texts(errors), expected);
    // The same texts go to the log with "Scene: " in front, so faults are visible even to a caller
    // that passes no error list.
    for (const std::string& text : expected) EXPECT_TRUE(log.contains("Scene: " + text)) << text;

    // The unknown class stands as a plain node, so what hangs under it still builds.
    EXPECT_NE(root->get_node_as<Sprite>("Thing/Inner"), nullptr);
    auto* good = root->get_node_as<Sprite>("Good");
    ASSERT_NE(good, nullptr);
    // A faulty setting is skipped by itself: flip_v comes after three refused settings and still
    // applies, while the texture keeps its empty default.
    EXPECT_TRUE(good->flip_v());
    EXPECT_TRUE(good->texture().empty());
}

TEST_F(SceneLoaderTest, FilesThatAreNoScenesGiveNothingAndSayWhy) {
    content.write("scenes/broken.json", "{ \"type\": \"Node\",\n  \"name\": }");
    content.write("scenes/list.json", "[1, 2]");
    // One list is used for all four calls. The loader appends to it without clearing, so the
    // indexes below follow the order of the calls.
    std::vector<ContentError> errors;
    EXPECT_EQ(loader.instantiate("scenes/missing.json", &errors), nullptr);
    EXPECT_EQ(loader.instantiate("scenes/broken.json", &errors), nullptr);
    EXPECT_EQ(loader.instantiate("scenes/list.json", &errors), nullptr);
    EXPECT_EQ(loader.instantiate("../outside.json", &errors), nullptr);
    ASSERT_EQ(errors.size(), 4u);
    // The fault concerns the whole file, so no node name stands between the path and the message.
    EXPECT_EQ(errors[0].to_text(), "scenes/missing.json: no such scene file in the content folder");
    // Matched in part, because the message also holds details from the JSON parser.
    EXPECT_NE(errors[1].message.find("invalid JSON"), std::string::npos) << errors[1].message;
    EXPECT_EQ(errors[2].message, "not a scene: the file must hold one JSON object");
    EXPECT_EQ(errors[3].message, "a scene path must lie inside the content folder");
    EXPECT_TRUE(log.contains("Scene: scenes/missing.json: no such scene file"));
}

TEST_F(SceneLoaderTest, InstancesApplyOverridesGroupsAndAppendedChildren) {
    // The shared tile brings its own group, settings and child, so the test can tell what comes
    // from this file and what the board adds.
    content.write("scenes/tile.json", R"({ "type": "TestWidget", "name": "Tile", "groups": ["tiles"],
      "settings": { "count": 1, "title": "tile", "extra": { "seen": false } },
      "children": [ { "type": "Label", "name": "Caption" } ] })");
    // First overrides count and adds a group and a child. The second instance gives nothing but
    // the file, so it keeps the name Tile. Third overrides a setting that TestWidget does not
    // have.
    content.write("scenes/board.json", R"({ "type": "Node2D", "name": "Board", "children": [
      { "instance": "scenes/tile.json", "name": "First", "groups": ["chosen"], "settings": { "count": 5 },
        "children": [ { "type": "Sprite", "name": "Badge" } ] },
      { "instance": "scenes/tile.json" },
      { "instance": "scenes/tile.json", "name": "Third", "settings": { "nothing": 1 } }
    ] })");
    std::vector<ContentError> errors;
    std::unique_ptr<Node> board = loader.instantiate("scenes/board.json", &errors);
    ASSERT_NE(board, nullptr);
    // The report names board.json, the file that holds the wrong override, and not tile.json,
    // where the class is given.
    EXPECT_EQ(texts(errors),
              (std::vector<std::string>{"scenes/board.json Third: unknown setting \"nothing\" for TestWidget"}));

    auto* first = board->get_node_as<TestWidget>("First");
    auto* second = board->get_node_as<TestWidget>("Tile");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->count, 5);
    // The override replaces count alone; settings it does not mention keep the values from the
    // tile's file.
    EXPECT_EQ(first->title, "tile");
    EXPECT_EQ(second->count, 1);
    // Groups from the instanced file come first, then those the instance adds.
    EXPECT_EQ(first->groups(), (std::vector<std::string>{"tiles", "chosen"}));
    EXPECT_EQ(second->groups(), (std::vector<std::string>{"tiles"}));
    ASSERT_EQ(first->child_count(), 2u);
    // The tile's own child stays in front and the board's child is appended after it.
    EXPECT_EQ(first->child(0)->name(), "Caption");
    EXPECT_EQ(first->child(1)->name(), "Badge");
    EXPECT_EQ(second->child_count(), 1u);

    // Each instance owns its dictionary; changing one leaves the others and the file alone.
    first->extra.as_dictionary()->set("seen", true);
    EXPECT_EQ(to_json(second->extra), "{\"seen\":false}");

    // The file is read once per loader: a later change on disk is not seen.
    content.write("scenes/tile.json", R"({ "type": "Sprite" })");
    // The error list is optional; the wrong setting on Third is met again here, and the call still
    // returns the scene.
    std::unique_ptr<Node> again = loader.instantiate("scenes/board.json");
    ASSERT_NE(again, nullptr);
    // With the new contents of tile.json this node would be a Sprite and the lookup as TestWidget
    // would not find it.
    EXPECT_NE(again->get_node_as<TestWidget>("First"), nullptr);
    // Setting "seen" on the earlier instance did not reach the remembered scene either, or this
    // new Tile would read true.
    EXPECT_EQ(to_json(again->get_node_as<TestWidget>("Tile")->extra), "{\"seen\":false}");
}

TEST_F(SceneLoaderTest, InstancingCyclesAreReportedNotFollowed) {
    content.write("scenes/a.json",
                  R"({ "type": "Node", "name": "A", "children": [ { "instance": "scenes/b.json" } ] })");
    // The path back to a.json is spelled with "./", so the loop can be found only if paths are
    // brought to one form before they are compared.
    content.write("scenes/b.json",
                  R"({ "type": "Node", "name": "B", "children": [ { "instance": "scenes/./a.json" } ] })");
    content.write("scenes/self.json",
                  R"({ "type": "Node", "children": [ { "instance": "scenes/self.json", "name": "Me" } ] })");
    std::vector<ContentError> errors;
    std::unique_ptr<Node> a = loader.instantiate("scenes/a.json", &errors);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->get_node("B/a"), nullptr);  // the looping instance stands as a plain node
    std::unique_ptr<Node> self = loader.instantiate("scenes/self.json", &errors);
    ASSERT_NE(self, nullptr);
    // The quoted path keeps the spelling from the file, while the chain shows the cleaned paths,
    // from the scene asked for down to the one that repeats. A file that instances itself gives
    // the shortest chain, with its own path twice.
    EXPECT_EQ(texts(errors),
              (std::vector<std::string>{
                  "scenes/b.json a: cannot instance \"scenes/./a.json\": instancing cycle: scenes/a.json -> "
                  "scenes/b.json -> scenes/a.json",
                  "scenes/self.json Me: cannot instance \"scenes/self.json\": instancing cycle: "
                  "scenes/self.json -> scenes/self.json",
              }));
}

TEST_F(SceneLoaderTest, ConnectionsCallTheMethodWhileTheReceiverLives) {
    // Here "." is the root of this file, Part, so Inner's signal pokes its parent. The connection
    // must still work once the file is instanced inside another scene.
    content.write("scenes/part.json", R"({ "type": "TestWidget", "name": "Part", "children": [
        { "type": "TestWidget", "name": "Inner" } ],
      "connections": [ { "from": "Inner", "signal": "fired", "to": ".", "method": "poke" } ] })");
    // The list under Tick names "Tick" and "Part/Inner", so paths start at the root of the file
    // and not at the node that holds the list, and they may reach into an instance. In the root's
    // list the first two connections are valid and the other six each have one fault.
    // "/root/Manager" cannot be found because the scene is in no tree while it is being built.
    content.write("scenes/wired.json", R"({ "type": "Node", "name": "Wired", "children": [
        { "type": "Button", "name": "Go" },
        { "type": "TestWidget", "name": "Counter" },
        { "instance": "scenes/part.json" },
        { "type": "Timer", "name": "Tick",
          "connections": [ { "from": "Tick", "signal": "timeout", "to": "Part/Inner", "method": "poke" } ] } ],
      "connections": [
        { "from": "Go", "signal": "pressed", "to": "Counter", "method": "poke" },
        { "from": "Go", "signal": "pressed", "to": "Tick", "method": "start" },
        { "from": "Gone", "signal": "pressed", "to": "Counter", "method": "poke" },
        { "from": "Go", "signal": "tapped", "to": "Counter", "method": "poke" },
        { "from": "Go", "signal": "pressed", "to": "Counter", "method": "explode" },
        { "from": "Go", "signal": "pressed", "to": "Counter", "method": "say" },
        { "from": "Go", "signal": "pressed", "to": "/root/Manager", "method": "save" },
        { "from": "Go", "signal": "pressed", "method": "poke" }
      ] })");
    std::vector<ContentError> errors;
    std::unique_ptr<Node> scene = loader.instantiate("scenes/wired.json", &errors);
    ASSERT_NE(scene, nullptr);
    // Six reports for the six faulty connections. None comes from part.json or from Tick's list,
    // so those were wired without complaint.
    EXPECT_EQ(texts(errors),
              (std::vector<std::string>{
                  "scenes/wired.json .: connection Gone pressed -> Counter poke: no node at \"Gone\"",
                  "scenes/wired.json .: connection Go tapped -> Counter poke: Button has no signal \"tapped\"",
                  "scenes/wired.json .: connection Go pressed -> Counter explode: TestWidget has no method \"explode\"",
                  "scenes/wired.json .: connection Go pressed -> Counter say: method \"say\" takes arguments, "
                  "which a connection cannot give",
                  "scenes/wired.json .: connection Go pressed -> /root/Manager save: no node at \"/root/Manager\"",
                  "scenes/wired.json .: connection: \"to\" must be a non-empty text",
              }));

    SceneTree tree;
    // The tree now owns the scene and the unique_ptr is empty, so the nodes are reached through
    // this reference. The connections were already made by instantiate, before the scene entered
    // the tree.
    Node& wired = tree.root().add_child(std::move(scene));
    auto& go = *wired.get_node_as<Button>("Go");
    auto& counter = *wired.get_node_as<TestWidget>("Counter");
    auto& part = *wired.get_node_as<TestWidget>("Part");
    auto& inner = *wired.get_node_as<TestWidget>("Part/Inner");
    go.pressed.emit();
    // Exactly one poke: the refused connections that also name Counter must not have added calls.
    EXPECT_EQ(counter.pokes(), 1);
    // Tick sets no wait_time, so this step relies on the default being no longer than one second.
    tree.step(1.0);  // the pressed button started the timer, whose timeout pokes the instanced part
    EXPECT_EQ(inner.pokes(), 1);
    inner.fired.emit();  // wired inside the instanced file
    // Part is poked through the connection in its own file, which shows that instancing keeps a
    // file's inner wiring.
    EXPECT_EQ(part.pokes(), 1);

    counter.queue_free();
    // Frees the counter, so the counter reference must not be used from here on.
    tree.step(0.0);
    go.pressed.emit();                             // the freed receiver is not called (the sanitizer would see it)
    EXPECT_EQ(go.pressed.connection_count(), 1u);  // only the timer's start is left
}

}  // namespace
}  // namespace orvik
