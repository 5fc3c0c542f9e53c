#include "app/app.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/state/item_data_container.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

CommandLine line_for(const std::filesystem::path& content, const testing::TempDir& temp) {
    CommandLine line;
    line.content_dir = content;
    line.data_dir = temp / "data";
    line.shared_dir = temp / "shared";
    return line;
}

TEST(App, StartsWithTheGlobalServicesAndTheFirstScreen) {
    testing::TempDir temp;
    LogCapture log;
    App app(line_for(std::filesystem::path(ORVIK_SOURCE_DIR) / "content", temp));
    ASSERT_TRUE(app.build_globals());
    ASSERT_TRUE(app.show_first_screen());

    Node& root = app.tree().root();
    std::vector<std::string> names;
    for (const auto& child : root.children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"DataManager", "Manager", "Analytics", "FirstScreen"}));
    EXPECT_EQ(app.tree().current_scene(), root.children().back().get());
    EXPECT_EQ(app.tree().current_scene()->name(), "FirstScreen");

    const ItemDataContainer* items = ItemDataContainer::of(root);
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->get_item_data("coin"));
    EXPECT_EQ(app.settings().get("application/name"), Variant("Orvik"));
    EXPECT_EQ(app.tree().services().files, &app.files());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(App, ChecksTheContentWithTheGlobalsInPlace) {
    testing::TempDir temp;
    temp.write("content/scenes/globals/data_manager.json", R"({"type": "DataManager", "name": "DataManager"})");
    temp.write("content/scenes/first_screen.json",
               R"({"type": "Node2D", "name": "FirstScreen", "children": [)"
               R"({"type": "Label", "name": "Title", "settings": {"text": 5, "colour": "#FFFFFF"}}]})");
    LogCapture log;
    App app(line_for(temp / "content", temp));
    const std::vector<ContentError> errors = app.check_content();
    std::vector<std::string> texts;
    for (const ContentError& error : errors) texts.push_back(error.to_text());
    ASSERT_EQ(texts.size(), 4u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "scenes/globals/manager.json: no such scene file in the content folder");
    EXPECT_EQ(texts[1], "scenes/globals/analytics.json: no such scene file in the content folder");
    EXPECT_NE(texts[2].find("scenes/first_screen.json Title"), std::string::npos) << texts[2];
    EXPECT_NE(texts[3].find("scenes/first_screen.json Title"), std::string::npos) << texts[3];
}

TEST(App, AskedForWhatItCannotDoItSaysSoWithItsExitCode) {
    testing::TempDir temp;
    const std::filesystem::path content = std::filesystem::path(ORVIK_SOURCE_DIR) / "content";
    const struct {
        CommandLine line;
        int code;
    } cases[] = {
        {line_for(content, temp), App::kUsage},  // no window front end yet
        {[&] { CommandLine l = line_for(content, temp); l.headless = true; return l; }(), App::kUsage},
        {[&] { CommandLine l = line_for(content, temp); l.headless = true; l.script = (temp / "none.orvik").string(); return l; }(),
         App::kUsage},
        {[&] { CommandLine l = line_for(temp / "nothing", temp); l.check_content = true; return l; }(), App::kCannotStart},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(App(c.line).run(), c.code);
    }
}

TEST(App, LoadsTheTranslationTablesInNameOrder) {
    testing::TempDir temp;
    temp.write("content/translations/b_menus.csv", "keys,en,pl\nSTART,Play,Graj\n");
    temp.write("content/translations/a_base.csv", "keys,en\nSTART,Start\nQUIT,Quit\n");
    temp.write("content/translations/notes.txt", "keys,en\nQUIT,not a table\n");
    LogCapture log;
    App app(line_for(temp / "content", temp));
    EXPECT_EQ(app.translation().tr("START"), "Play");
    EXPECT_EQ(app.translation().tr("QUIT"), "Quit");
}

}  // namespace
}  // namespace orvik
