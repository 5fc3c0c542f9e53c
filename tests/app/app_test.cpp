/*
 * Runs the whole application inside the test process, on temporary folders, and checks what it
 * builds, prints, writes and returns. Each test takes a command line from app_line() and changes
 * the fields it is about. Some tests build the app and read its tree, stepping it by hand at 60
 * steps a second where time matters; others call run() and judge the exit code and the console
 * text through StreamCapture. Tests that damage the shipped content work on a copy of it.
 */
#include "app/app.hpp"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

#include "engine/log.hpp"
#include "game/ads/ads.hpp"
#include "game/cloud/google_play_games.hpp"
#include "game/places/main_scene.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/state/manager.hpp"
#include "plugins/desktop_games_service.hpp"
#include "plugins/desktop_rewarded_video.hpp"
#include "tests/support/app_line.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

TEST(App, StartsWithTheGlobalServicesAndTheFirstScreen) {
    testing::TempDir temp;
    LogCapture log;
    App app(testing::app_line(temp));
    ASSERT_TRUE(app.build_globals());
    ASSERT_TRUE(app.show_first_screen());

    Node& root = app.tree().root();
    std::vector<std::string> names;
    for (const auto& child : root.children()) names.push_back(child->name());
    // Compared as a whole list, so a service added, lost or moved fails here, and the screen has
    // to come last, after all the services.
    EXPECT_EQ(names, (std::vector<std::string>{"DataManager", "Manager", "Analytics", "Ads", "Helper",
                                               "GooglePlayGames", "SaveLoadScene"}));
    // The tree's idea of the current screen must be the very node that was added last, not just
    // one of the same name.
    EXPECT_EQ(app.tree().current_scene(), root.children().back().get());
    EXPECT_EQ(app.tree().current_scene()->name(), "SaveLoadScene");

    const ItemDataContainer* items = ItemDataContainer::of(root);
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->get_item_data("coin"));
    EXPECT_EQ(app.settings().get("application/name"), Variant("Orvik"));
    EXPECT_EQ(app.tree().services().files, &app.files());
    // A normal start logs nothing. The message calls front() only when the expectation fails, and
    // then there is a line to show.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(App, GivesTheAdsServiceTheDesktopAdNetworkWhichHasAVideoReadySoon) {
    // ready is the state expected after the wait; at the start both systems report ads as
    // disabled.
    const struct {
        const char* os;
        bool ready;
    } cases[] = {{"Linux", true}, {"HTML5", false}};
    for (const auto& c : cases) {
        testing::TempDir temp;
        LogCapture log;
        CommandLine line = testing::app_line(temp);
        line.os_name = c.os;
        App app(line);
        ASSERT_TRUE(app.start_play());
        const Ads* ads = Ads::of(app.tree().root());
        ASSERT_TRUE(ads);
        // Both systems get the same client class, so the different outcome below comes from the
        // system's name and not from another network.
        EXPECT_TRUE(dynamic_cast<DesktopRewardedVideo*>(ads->client())) << c.os;
        EXPECT_TRUE(ads->disabled()) << c.os;
        // 3 * 60 steps of 1/60 second make three seconds of game time, with no real waiting.
        for (int frame = 0; frame < 3 * 60; ++frame) app.tree().step(1.0 / 60.0);
        EXPECT_EQ(ads->disabled(), !c.ready) << c.os;
    }
}

TEST(App, TheLeaderboardsAndTheCloudSavesShareOneDesktopGamesServiceWithItsCloudBesideTheData) {
    testing::TempDir temp;
    LogCapture log;
    App app(testing::app_line(temp));
    ASSERT_TRUE(app.start_play());
    const GooglePlayGames* cloud = GooglePlayGames::of(app.tree().root());
    const LeaderboardNode* board = LeaderboardNode::of(app.tree().root());
    ASSERT_TRUE(cloud && board);
    const auto* games = dynamic_cast<const DesktopGamesService*>(cloud->plugin());
    ASSERT_TRUE(games);
    // The same object, not just the same class: two separate services would pass the cast above
    // and fail here.
    EXPECT_EQ(board->service(), cloud->plugin());
    EXPECT_EQ(games->cloud_dir(), temp / "data-cloud");
    EXPECT_FALSE(cloud->can_sign_in());  // a Linux desktop signs nobody in

    // A copy of its own: one data folder takes one running copy.
    CommandLine phone = testing::app_line(temp);
    phone.data_dir = temp / "phone";
    phone.os_name = "Android";
    // Given relative, the cloud folder is taken from the working folder, as the data folder is.
    phone.cloud_dir = fs::relative(temp / "elsewhere");
    // Guards the case itself: with an absolute path the last expectation would hold without any
    // resolving.
    ASSERT_TRUE(phone.cloud_dir->is_relative());
    App on_phone(phone);
    ASSERT_TRUE(on_phone.start_play());
    const GooglePlayGames* phone_cloud = GooglePlayGames::of(on_phone.tree().root());
    EXPECT_TRUE(phone_cloud->can_sign_in());
    EXPECT_EQ(dynamic_cast<const DesktopGamesService*>(phone_cloud->plugin())->cloud_dir(), temp / "elsewhere");
}

// An export or a cloud send killed midway leaves its temp file in the player's documents or the
// cloud folder; the start removes those of our files and nothing else there.
TEST(App, TheStartRemovesOurLeftOverTempFilesInTheSharedAndCloudFolders) {
    testing::TempDir temp;
    const std::string dead_writer = ".tmp999999999-1";  // no pid goes that high
    // The two names left over here are a save with a slot digit and a cloud snapshot, each
    // followed by the suffix of a writer that no longer runs.
    const std::vector<std::string> left_over = {"shared/orvik3.save" + dead_writer,
                                                "data-cloud/slot2.snapshot" + dead_writer};
    // What too loose a match would take: finished files without the suffix, and names that are not
    // ours although they carry it. orvik.save differs from orvik3.save only by the missing digit.
    const std::vector<std::string> kept = {"shared/orvik3.save", "shared/letter.doc" + dead_writer,
                                           "shared/orvik.save" + dead_writer, "data-cloud/slot2.snapshot",
                                           "data-cloud/notes.txt" + dead_writer};
    for (const std::string& name : left_over) temp.write(name, "half");
    for (const std::string& name : kept) temp.write(name, "whole");
    LogCapture log;
    App app(testing::app_line(temp));
    ASSERT_TRUE(app.start_play());
    for (const std::string& name : left_over) {
        EXPECT_FALSE(fs::exists(temp / name)) << name;
        EXPECT_TRUE(log.contains("Files: removed the left-over temp file " + (temp / name).string())) << name;
    }
    // Reading the text back shows that the file was neither removed nor rewritten.
    for (const std::string& name : kept) EXPECT_EQ(temp.read(name), "whole") << name;
}

TEST(App, ChecksTheContentWithTheGlobalsInPlace) {
    testing::TempDir temp;
    temp.write("content/scenes/globals/data_manager.json", R"({"type": "DataManager", "name": "DataManager"})");
    // Title carries both faults in one settings block, so the check has to go on after the first
    // to report the second.
    temp.write("content/scenes/save_load_scene.json",
               R"({"type": "Node2D", "name": "SaveLoadScene", "children": [)"
               R"({"type": "Label", "name": "Title", "settings": {"text": 5, "colour": "#FFFFFF"}}]})");
    LogCapture log;
    App app(testing::app_line(temp, temp / "content"));
    const std::vector<ContentError> errors = app.check_content();
    std::vector<std::string> texts;
    for (const ContentError& error : errors) texts.push_back(error.to_text());
    // Every global service but the one given is reported missing, then the screen's two faults,
    // then the item records the game cannot start without.
    std::vector<std::string> expected;
    // Built from the app's own table, so a global service added there is expected here without a
    // change to the test.
    for (const App::GlobalScene& global : App::kGlobalScenes) {
        if (std::string(global.name) != "DataManager") {
            expected.push_back(std::string(global.file) + ": no such scene file in the content folder");
        }
    }
    // The 3 are two faults of the screen and one of the item records. It must stop the test,
    // because the lines below index up to expected.size() + 1.
    ASSERT_EQ(texts.size(), expected.size() + 3) << ::testing::PrintToString(texts);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), texts.begin())) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[expected.size()].find("scenes/save_load_scene.json Title"), std::string::npos);
    EXPECT_NE(texts[expected.size() + 1].find("scenes/save_load_scene.json Title"), std::string::npos);
    // rfind() with position 0 can match only at the start, so this asks for a prefix, here and in
    // the tests below.
    EXPECT_EQ(texts.back().rfind(std::string(App::kItemRecords.file) + ": ", 0), 0u) << texts.back();
}

TEST(App, AskedForWhatItCannotDoItSaysSoWithItsExitCode) {
    testing::TempDir temp;
    const std::filesystem::path content = std::filesystem::path(ORVIK_SOURCE_DIR) / "content";
    // The first two cases differ in the script alone: one leaves it as app_line() gives it, the
    // other names a file never written. The third asks for a check of a content folder that does
    // not exist, and that counts as a failed start, not as wrong usage.
    const struct {
        CommandLine line;
        int code;
    } cases[] = {
        {[&] {
             CommandLine l = testing::app_line(temp, content);
             l.headless = true;
             return l;
         }(),
         App::kUsage},
        {[&] {
             CommandLine l = testing::app_line(temp, content);
             l.headless = true;
             l.script = (temp / "none.orvik").string();
             return l;
         }(),
         App::kUsage},
        {[&] {
             CommandLine l = testing::app_line(temp, temp / "nothing");
             l.check_content = true;
             return l;
         }(),
         App::kCannotStart},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The app is a temporary, gone at the end of the statement, so the next case can open the
        // data folder they share.
        EXPECT_EQ(App(c.line).run(), c.code);
    }
}

// The real content with its item records file replaced (or removed, for null).
std::filesystem::path content_with_items(const testing::TempDir& temp, const char* items) {
    // The temp folder must not hold these files yet: without an overwrite option, copy() throws on
    // a file that is already there.
    const std::filesystem::path content = temp / "content";
    std::filesystem::copy(std::filesystem::path(ORVIK_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    const std::string file = std::string("content/") + App::kItemRecords.file;
    // Null and "" are different cases: null leaves no file, "" leaves an empty one.
    if (items) {
        temp.write(file, items);
    } else {
        std::filesystem::remove(temp / file);
    }
    return content;
}

// Whatever the run writes to the stream while it lives.
class StreamCapture {
public:
    // rdbuf() installs the new buffer and returns the previous one, which old_ keeps. Members are
    // built in the order of their declaration, so text_ has to stay above old_, or its buffer
    // would be handed out before it exists.
    explicit StreamCapture(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(text_.rdbuf())) {}
    // Runs before text_ is destroyed, and on an early return from a failed assertion too, so the
    // stream is not left with a dead buffer. Two captures of one stream must end in reverse order.
    ~StreamCapture() { stream_.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    std::ostream& stream_;
    std::ostringstream text_;
    std::streambuf* old_;
};

// An autosave over no records would write an empty item file over the player's.
TEST(App, WithoutItemRecordsTheGameDoesNotStartAndTheCheckSaysWhy) {
    // In the first two cases the file gives no scene at all; in the last two it builds, but with
    // no record in it, once for want of children and once because the child is a plain Node.
    const struct {
        const char* name;
        const char* items;
        const char* reason;
    } cases[] = {
        {"missing", nullptr, "cannot be built, so it gives no ItemData records"},
        {"empty", "", "cannot be built, so it gives no ItemData records"},
        {"no records", R"({"type": "Node", "name": "Items"})", "holds no ItemData records"},
        {"records of another kind",
         R"({"type": "Node", "name": "Items", "children": [{"type": "Node", "name": "coin"}]})",
         "holds no ItemData records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir temp;
        const std::filesystem::path content = content_with_items(temp, c.items);
        // The player's progress that must survive; an item file written without records would lose
        // the 5000 coins.
        const std::string saved = R"({"coin":{"count":5000,"durability":0}})";
        temp.write("data/item_data.save", saved);
        // A script that would start a slot and quit, so the refusal below is not for want of
        // something to play.
        temp.write("play.orvik", "call /root/Manager start_game 1\nwait 31\nnotify quit\n");
        const std::string fault = std::string(App::kItemRecords.file) + ": " + c.reason;

        CommandLine play = testing::app_line(temp, content);
        play.headless = true;
        play.script = (temp / "play.orvik").string();
        LogCapture log;
        {
            // Lives in a block of its own, so std::cerr has its buffer back before the second run.
            StreamCapture errors(std::cerr);
            EXPECT_EQ(App(play).run(), App::kCannotStart);
            EXPECT_EQ(errors.text().rfind("orvik: " + fault, 0), 0u) << errors.text();
        }
        EXPECT_EQ(temp.read("data/item_data.save"), saved);

        CommandLine check = testing::app_line(temp, content);
        check.check_content = true;
        StreamCapture report(std::cout);
        // The same fault ends the two runs differently: play gives kCannotStart, the check gives
        // kContentFaults and puts the reason in its report on std::cout.
        EXPECT_EQ(App(check).run(), App::kContentFaults);
        EXPECT_NE(report.text().find(fault), std::string::npos) << report.text();
    }
}

TEST(App, TheCheckFailsOnADamagedProjectFile) {
    testing::TempDir temp;
    const std::filesystem::path content = temp / "content";
    std::filesystem::copy(std::filesystem::path(ORVIK_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    // Cut off after the comma, so it does not parse. The rest of the folder is the shipped
    // content.
    temp.write(std::string("content/") + App::kProjectFile, R"({"application/name": "Orvik",)");
    CommandLine check = testing::app_line(temp, content);
    check.check_content = true;
    LogCapture log;
    StreamCapture report(std::cout);
    EXPECT_EQ(App(check).run(), App::kContentFaults);
    EXPECT_EQ(report.text().rfind(std::string(App::kProjectFile) + ": ", 0), 0u) << report.text();
    // The count pins the damage to one fault, so the shipped content may add none of its own. The
    // leading line break asks for the total on a line of its own.
    EXPECT_NE(report.text().find("\ncontent faults: 1 in "), std::string::npos) << report.text();
}

TEST(App, PrintsTheReferenceOfTheNamedClassesWithoutAContentFolder) {
    testing::TempDir temp;
    // This folder is never made, so kOk below shows that the class reference does not need one.
    CommandLine line = testing::app_line(temp, temp / "no content");
    line.print_classes = std::vector<std::string>{"Sprite", "UseItem"};
    {
        StreamCapture out(std::cout);
        EXPECT_EQ(App(line).run(), App::kOk);
        EXPECT_EQ(out.text().rfind("| Class | Parent | Signals | Methods |\n", 0), 0u) << out.text();
        EXPECT_NE(out.text().find("| UseItem | Node2D |"), std::string::npos);
        EXPECT_NE(out.text().find("| Sprite | `texture` | image path | `\"\"` |\n"), std::string::npos);
    }
    // One good name and one misspelt.
    line.print_classes = std::vector<std::string>{"Sprite", "Spriet"};
    StreamCapture out(std::cout);
    StreamCapture errors(std::cerr);
    EXPECT_EQ(App(line).run(), App::kUsage);
    // Nothing is printed even for Sprite, so the names have to be checked before the first table
    // goes out.
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(errors.text(), "orvik: no registered class Spriet\n");
}

TEST(App, RewritesTheClassBlocksOfAPageAndLeavesAFaultyPageAsItWas) {
    testing::TempDir temp;
    CommandLine line = testing::app_line(temp);
    line.update_reference = temp / "page.md";
    std::string every;
    // Each name brings its own leading space, so the list can follow the colon of the block's
    // opening line directly.
    for (const std::string& name : App(line).registry().class_names()) every += " " + name;
    const std::string good = "Prose.\n<!-- classes:" + every + " -->\nstale\n<!-- end classes -->\n";
    const std::string faulty = good + "<!-- classes: Spriet -->\n<!-- end classes -->\n";
    // Writes the page anew for each call, so no call sees what the one before made of it. The
    // texts are joined into a new string before the captures end.
    const auto run = [&](const std::string& page, int code) {
        temp.write("page.md", page);
        StreamCapture out(std::cout);
        StreamCapture errors(std::cerr);
        EXPECT_EQ(App(line).run(), code) << errors.text();
        return out.text() + errors.text();
    };

    EXPECT_NE(run(faulty, App::kContentFaults).find("page.md: line 5: no registered class Spriet"), std::string::npos);
    // The first block could have been rewritten, yet its stale line stays: one bad block holds
    // back the whole page.
    EXPECT_EQ(temp.read("page.md"), faulty);

    EXPECT_NE(run(good, App::kOk).find(" updated ("), std::string::npos);
    const std::string written = temp.read("page.md");
    EXPECT_EQ(written.rfind("Prose.\n<!-- classes:", 0), 0u);
    EXPECT_EQ(written.find("stale"), std::string::npos);
    // The app's own output is fed back in and must come out unchanged, so running the update twice
    // alters nothing.
    EXPECT_NE(run(written, App::kOk).find(" unchanged ("), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(temp / "page.md.tmp"));

    std::filesystem::remove(temp / "page.md");
    StreamCapture errors(std::cerr);
    // A page that is missing ends with the same code as a faulty one; only the message tells them
    // apart.
    EXPECT_EQ(App(line).run(), App::kContentFaults);
    EXPECT_NE(errors.text().find("cannot read the page"), std::string::npos);
}

TEST(App, LoadsTheTranslationTablesInNameOrder) {
    testing::TempDir temp;
    // Written before a_base.csv, so the order of creation works against the order of names. A
    // later table wins: START is "Start" from a_base, then "Play" from b_menus, while QUIT stands
    // in a_base alone.
    temp.write("content/translations/b_menus.csv", "keys,en,pl\nSTART,Play,Graj\n");
    temp.write("content/translations/a_base.csv", "keys,en\nSTART,Start\nQUIT,Quit\n");
    // Its name sorts after both tables, so if files other than .csv were read, QUIT would become
    // "not a table".
    temp.write("content/translations/notes.txt", "keys,en\nQUIT,not a table\n");
    LogCapture log;
    App app(testing::app_line(temp, temp / "content"));
    EXPECT_EQ(app.translation().tr("START"), "Play");
    EXPECT_EQ(app.translation().tr("QUIT"), "Quit");
}

// The window shows this notice before the player has chosen anything, so every language needs it.
TEST(App, TheNoticeOfSavesInUseIsTranslatedIntoEveryLanguage) {
    testing::TempDir temp;
    App app(testing::app_line(temp));
    // A copy, so the changes of language below do not touch the app's own tables.
    Translation tables = app.translation();
    for (const char* language : {"en", "pl", "de", "ru", "id"}) {
        tables.set_locale(language);
        EXPECT_TRUE(tables.has(App::kHeldElsewhereNotice)) << language;
    }
}

TEST(App, BackToTheSlotScreenStartsTheRunAfreshAndEachSlotLoadsAsItWasSaved) {
    testing::TempDir temp;
    LogCapture log;
    App app(testing::app_line(temp));
    ASSERT_TRUE(app.start_play());
    SceneTree& tree = app.tree();
    auto frame = [&tree] { tree.step(1.0 / 60.0); };
    // Looked up on each call, because going back to the slot screen builds the services again and
    // a reference kept across it would dangle.
    auto coins = [&tree]() -> ItemData& { return *ItemDataContainer::of(tree.root())->get_item_data("coin"); };
    // A failed assertion in here leaves only the lambda, not the test. The step after
    // back_to_slots() is what lets the change of screen take place.
    auto back_to_slots = [&] {
        auto* main = dynamic_cast<MainScene*>(tree.current_scene());
        ASSERT_TRUE(main);
        main->back_to_slots();
        frame();
        ASSERT_EQ(tree.current_scene()->name(), "SaveLoadScene");
    };
    // Read before any slot is started, so the test does not depend on how many coins the content
    // grants: with 10 of them, slot 1 is left with 87 and slot 2 must show 10.
    const int64_t new_game_coins = coins().count();

    Manager::of(tree.root())->start_game("1");
    frame();
    coins().set_count(new_game_coins + 77);
    back_to_slots();
    EXPECT_FALSE(Manager::of(tree.root())->slot_loaded());

    // Another slot starts new: nothing of slot 1 is carried over.
    Manager::of(tree.root())->start_game("2");
    frame();
    EXPECT_EQ(coins().count(), new_game_coins);
    back_to_slots();

    Manager::of(tree.root())->start_game("1");
    frame();
    EXPECT_EQ(tree.current_scene()->name(), "MainScene");
    // The test itself never asks for a save, so the 77 extra coins can be back only if leaving
    // slot 1 stored them.
    EXPECT_EQ(coins().count(), new_game_coins + 77);
    EXPECT_TRUE(ItemDataContainer::of(tree.root())) << "the services are built again";
    // This line would show that a Manager still held slot 1 from the first visit.
    EXPECT_FALSE(log.contains("Manager: slot 1 is already loaded"));
}

}  // namespace
}  // namespace orvik
