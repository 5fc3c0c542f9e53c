/*
 * Checks how program arguments become a CommandLine, or an error text that names the argument at
 * fault. Each test hands parse() a list of words and reads either the fields of the result or the
 * message left in the error string. The cloud folder is checked apart from parsing, on the helpers
 * that derive its path from the data folder.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(CommandLine, DefaultsWithoutArguments) {
    std::string error;
    const std::optional<CommandLine> line = CommandLine::parse({}, error);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->headless);
    EXPECT_FALSE(line->check_content);
    EXPECT_EQ(line->content_dir, "content");
    // The folders, script and recording stay unset when not given, while the content folder and
    // the system name have a default.
    EXPECT_FALSE(line->data_dir);
    EXPECT_FALSE(line->shared_dir);
    EXPECT_EQ(line->os_name, "Linux");
    EXPECT_FALSE(line->script);
    EXPECT_FALSE(line->record);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
    std::string error;
    // A value may follow as the next word or after an equals sign, and the list mixes the two. The
    // lone dash after --script counts as a value although it starts like an option.
    const std::optional<CommandLine> line =
        CommandLine::parse({"--headless", "--content", "/c", "--data-dir=/d", "--shared-dir", "/s", "--cloud-dir=/k",
                            "--os=HTML5", "--script", "-", "--check-content"},
                           error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_TRUE(line->check_content);
    EXPECT_EQ(line->content_dir, "/c");
    EXPECT_EQ(line->data_dir, std::filesystem::path("/d"));
    EXPECT_EQ(line->shared_dir, std::filesystem::path("/s"));
    EXPECT_EQ(line->cloud_dir, std::filesystem::path("/k"));
    EXPECT_EQ(line->os_name, "HTML5");
    EXPECT_EQ(line->script, "-");

    // --record needs an argument list of its own, since parse() refuses it together with
    // --headless and --check-content.
    const std::optional<CommandLine> window = CommandLine::parse({"--record=/tmp/session.orvik"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->record, std::filesystem::path("/tmp/session.orvik"));
}

TEST(CommandLine, TheClassNamesOfTheReferenceAreTheWordsAfterIt) {
    std::string error;
    // The list of names ends at the next option: UseItem and Sprite are taken, then --content is
    // read as usual with /c as its value.
    const std::optional<CommandLine> named =
        CommandLine::parse({"--print-classes", "UseItem", "Sprite", "--content", "/c"}, error);
    ASSERT_TRUE(named) << error;
    EXPECT_EQ(named->print_classes, (std::vector<std::string>{"UseItem", "Sprite"}));
    EXPECT_EQ(named->content_dir, "/c");
    EXPECT_TRUE(named->prints_reference());

    const std::optional<CommandLine> all = CommandLine::parse({"--print-classes"}, error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->print_classes, std::vector<std::string>{});

    const std::optional<CommandLine> page = CommandLine::parse({"--update-reference=docs/CONTENT.md"}, error);
    ASSERT_TRUE(page) << error;
    EXPECT_EQ(page->update_reference, std::filesystem::path("docs/CONTENT.md"));
    EXPECT_TRUE(page->prints_reference());
    // prints_reference() is true for either of the two reference options, so a plain headless run
    // must not count as one.
    EXPECT_FALSE(CommandLine::parse({"--headless"}, error)->prints_reference());
}

TEST(CommandLine, TheCloudFolderLiesBesideTheDataFolderNamedAfterIt) {
    EXPECT_EQ(CommandLine::default_cloud_dir("/home/p/.local/share/orvik"), "/home/p/.local/share/orvik-cloud");
    // A trailing slash must not count as an empty last name, or the suffix would land inside the
    // data folder as data/-cloud.
    EXPECT_EQ(CommandLine::default_cloud_dir("/tmp/run/data/"), "/tmp/run/data-cloud");
    EXPECT_EQ(CommandLine::default_cloud_dir("/tmp/run/./data"), "/tmp/run/data-cloud");
    // A relative folder is taken from where the game was started.
    EXPECT_EQ(CommandLine::default_cloud_dir("data"), std::filesystem::current_path() / "data-cloud");

    // --cloud-dir is taken from the working folder too, never from inside the data folder.
    CommandLine line;
    EXPECT_EQ(line.cloud_folder("/tmp/run/data"), "/tmp/run/data-cloud");
    line.cloud_dir = "/k";
    EXPECT_EQ(line.cloud_folder("/tmp/run/data"), "/k");
    line.cloud_dir = "clouds/k";
    EXPECT_EQ(line.cloud_folder("/tmp/run/data"), std::filesystem::current_path() / "clouds/k");
}

TEST(CommandLine, RefusesArgumentsThatMakeNoSense) {
    // An option is not taken as a value, so --content followed by --headless lacks one. An empty
    // value after the equals sign counts as missing, and a repeated option is refused even if the
    // two values differ. Where --record clashes, the message is its own, whichever option came
    // first.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--window"}, "unknown argument '--window'"},
        {{"play.orvik"}, "unknown argument 'play.orvik'"},
        {{"--script"}, "--script needs a value"},
        {{"--content="}, "--content needs a value"},
        {{"--content", "--headless"}, "--content needs a value"},
        {{"--os", "Android", "--os", "HTML5"}, "--os is given twice"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--record", "r.orvik", "--headless", "--script", "-"},
         "--record records a window run and cannot go with --headless"},
        {{"--check-content", "--record=r.orvik"}, "--record records a window run and cannot go with --check-content"},
        {{"--record=r.orvik", "--update-economy"}, "--record records a window run and cannot go with --update-economy"},
        {{"--print-classes=UseItem"}, "--print-classes takes no value"},
        {{"--update-reference"}, "--update-reference needs a value"},
        {{"--print-classes", "UseItem", "--headless"}, "--print-classes cannot go with --headless"},
        {{"--check-content", "--update-reference", "p.md"}, "--update-reference cannot go with --check-content"},
        {{"--print-classes", "--update-reference", "p.md"}, "--print-classes cannot go with --update-reference"},
        {{"--update-reference", "p.md", "--record", "r.orvik"},
         "--record records a window run and cannot go with --update-reference"},
    };
    // Each row needs at least one argument, because front() labels a failure and is undefined on
    // an empty vector.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.args, error)) << c.args.front();
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace orvik
