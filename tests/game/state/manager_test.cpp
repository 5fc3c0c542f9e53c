/*
 * Steps a small game world through simulated frames and system notifications, then judges the
 * manager by the exact lines in the log and by the files left in the data folder. A run starts a
 * slot, which loads the stores, and reaches a save by autosave time, by notification or by direct
 * call. The coin record is the probe: its count is changed in memory and then looked for in the
 * item file. The later tests turn on background autosave, where a save is taken in one frame and
 * logged in a later one, unless a save that must be on disk waits for it.
 */
#include "game/state/manager.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "game/state/dane_rosliny.hpp"
#include "game/state/slot_names.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;

// The order counts: whole log vectors are compared with this one, so saving the stores in another
// order fails the tests even when all four files are written.
const std::vector<std::string> kSaveLines = {"ItemData: save", "UseData: save", "StageData: save", "PlantData: save"};
// The level timers' first ticks (0.1 s and 1.0 s) find neither record in these small worlds.
const std::vector<std::string> kNoEffectRecords = {"ItemData: no item record \"autoregeneracja\"",
                                                   "ItemData: no item record \"event_time\""};

// Slot "2" gives item_data2.save, use_data2.save, dane_etapy2.save and dane_roslin2.save, while
// slot "1" gives the same names without a suffix.
std::vector<std::string> slot_files(const std::string& slot) {
    return {slot_file_name("item_data", slot), slot_file_name("use_data", slot), slot_file_name("dane_etapy", slot),
            slot_file_name("dane_roslin", slot)};
}

// The stores' save lines of the log, in order, without the lines between them.
std::vector<std::string> save_lines_of(const std::vector<std::string>& lines) {
    std::vector<std::string> saves;
    for (const std::string& line : lines) {
        // Load lines and the lines about records not found end differently, and so does a refusal
        // to save, so none of them is counted as a save.
        if (line.ends_with(": save")) saves.push_back(line);
    }
    return saves;
}

class GameManager : public GameFixture {
protected:
    // Runs after the base fixture is built and before the test body, so the coin is there when
    // start_game loads over it. 100 is the count seen when nothing was loaded.
    GameManager() { add_item("coin", 100); }

    // Copies the lines, so later logging does not change the result. The index must not be past
    // the end of the log.
    std::vector<std::string> lines_since(size_t from) const {
        return {log.lines().begin() + static_cast<long>(from), log.lines().end()};
    }
};

TEST(SlotSuffix, EmptyForSlotOneTheSlotTextOtherwise) {
    EXPECT_EQ(slot_suffix("1"), "");
    EXPECT_EQ(slot_suffix("2"), "2");
    EXPECT_EQ(slot_suffix("3"), "3");
    EXPECT_EQ(slot_file_name("dane_etapy", "1"), "dane_etapy.save");
    EXPECT_EQ(slot_file_name("dane_roslin", "3"), "dane_roslin3.save");
}

TEST_F(GameManager, StartAutosaveAndQuitLogInOrder) {
    // All four files exist before the start, so each store logs a load. The count 120 differs from
    // the fixture's 100, which tells a loaded coin from the default one.
    write_file("item_data2.save", R"({"coin":{"count":120,"durability":0}})");
    write_file("use_data2.save", R"({"a":1})");
    write_file("dane_etapy2.save", R"({"stage_data":{},"temp_data":{}})");
    write_file("dane_roslin2.save", "{}");

    manager.start_game("2");
    EXPECT_EQ(manager.save_slot, "2");
    EXPECT_TRUE(manager.slot_loaded());
    EXPECT_EQ(items.get_item_data("coin")->count(), 120);
    EXPECT_EQ(tree.current_scene(), nullptr);  // the switch waits for the end of the frame
    tree.step(1.0 / 60.0);
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "MainScene");

    // Together with the single frame above this makes about 29.92 s, just short of the autosave at
    // 30 s; the next 0.1 s crosses it.
    step_seconds(29.9);
    std::vector<std::string> started = {"ItemData: load", "UseData: load", "StageData: load", "PlantData: load"};
    started.insert(started.end(), kNoEffectRecords.begin(), kNoEffectRecords.end());
    EXPECT_EQ(log.lines(), started);
    step_seconds(0.1);
    // Four load lines and two lines about missing records come first, so index 6 is the first line
    // of the autosave.
    EXPECT_EQ(lines_since(6), kSaveLines);
    step_seconds(30.0);
    // 6 lines before the autosaves and 4 for each of the two make 14, so the timer repeats and the
    // missing records are not reported again.
    EXPECT_EQ(log.lines().size(), 14u);

    EXPECT_FALSE(tree.quit_requested());
    tree.notify(Notification::QuitRequest);
    std::vector<std::string> expected = {"app: quit request"};
    expected.insert(expected.end(), kSaveLines.begin(), kSaveLines.end());
    // No frame is stepped after the notification: the request is logged first, and the four saves
    // are finished when notify returns.
    EXPECT_EQ(lines_since(14), expected);
    EXPECT_TRUE(tree.quit_requested());
    EXPECT_EQ(read_file("item_data2.save"), "{\"coin\":{\"count\":120,\"durability\":0}}\n");
}

// No slot has been started, so there are no file names to save under and each notification only
// leaves its own line.
TEST_F(GameManager, LifecycleOnTheSlotScreenWritesNothing) {
    const std::pair<Notification, const char*> cases[] = {
        {Notification::Paused, "app: paused request"},
        {Notification::Resumed, "app: resumed request"},
        {Notification::GoBackRequest, "app: go back request"},
        {Notification::QuitRequest, "app: quit request"},
    };
    for (const auto& [what, line] : cases) {
        log.clear();
        tree.notify(what);
        EXPECT_EQ(log.lines(), std::vector<std::string>{line});
    }
    EXPECT_TRUE(tree.quit_requested());
    // Looks under the names of all three slots, since a stray save could land in any of them; slot
    // "1" covers the names without a suffix.
    for (const char* slot : {"1", "2", "3"}) {
        for (const std::string& file : slot_files(slot)) EXPECT_FALSE(file_exists(file)) << file;
    }
}

TEST_F(GameManager, QuitOrBackBeforeTheFirstAutosaveWritesANewSlot) {
    for (Notification what : {Notification::QuitRequest, Notification::GoBackRequest}) {
        // A new world for each notification, because a quit flag or files left from the first
        // round would satisfy the checks of the second.
        testing::GameWorld run;
        run.add_item("coin", 100);
        run.manager.start_game("3");
        // 5 s end well before the autosave at 30 s, so the files found below can only come from
        // the notification.
        run.step_seconds(5.0);
        run.tree.notify(what);
        EXPECT_TRUE(run.tree.quit_requested());
        for (const std::string& file : slot_files("3")) EXPECT_TRUE(run.file_exists(file)) << file;
        EXPECT_EQ(run.read_file("item_data3.save"), "{\"coin\":{\"count\":100,\"durability\":0}}\n");
    }
}

TEST_F(GameManager, PauseWritesAllFourFilesAndResumeChangesNothing) {
    manager.start_game("1");
    plants.pobierz_dane("grzadka_1");
    log.clear();
    tree.notify(Notification::Paused);
    std::vector<std::string> expected = {"app: paused request"};
    expected.insert(expected.end(), kSaveLines.begin(), kSaveLines.end());
    EXPECT_EQ(log.lines(), expected);
    EXPECT_FALSE(tree.quit_requested());

    const std::string item_file = read_file("item_data.save");
    // Memory now says 5 and the file 100. A resume that loaded would bring back 100, and one that
    // saved would change the file.
    items.get_item_data("coin")->set_count(5);
    log.clear();
    tree.notify(Notification::Resumed);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"app: resumed request"});
    EXPECT_EQ(items.get_item_data("coin")->count(), 5);
    EXPECT_EQ(read_file("item_data.save"), item_file);
}

TEST_F(GameManager, TestModeTouchesOnlyTheUseDataFile) {
    // These values differ from those in memory, 7 coins against 100 for one, so an unwanted load
    // shows in the stores and an unwanted save shows in the files.
    const std::string item_file = R"({"coin":{"count":7,"durability":0}})";
    const std::string stage_file = R"({"stage_data":{"dom":{"aktualny_etap":2}},"temp_data":{}})";
    const std::string plant_file = R"({"grzadka_1":{"widocznosc_kopca":true}})";
    write_file("item_data.save", item_file);
    write_file("dane_etapy.save", stage_file);
    write_file("dane_roslin.save", plant_file);
    write_file("use_data.save", R"({"a":1})");
    // Has to be set before start_game, which loads the stores during the call.
    manager.test_mode = true;

    manager.start_game("1");
    EXPECT_EQ(items.get_item_data("coin")->count(), 100);
    EXPECT_TRUE(stages.get_data("dom").is_null());
    EXPECT_TRUE(plants.dane_roslin().empty());
    EXPECT_EQ(use_data.data().as_dictionary()->get("a"), Variant(1));

    // Changes the store's own dictionary in place, so the next autosave writes "b" without a call
    // to set_data.
    use_data.data().as_dictionary()->set("b", 2);
    // 60 s hold two autosaves, and each adds a single line, as the other three stores are left
    // out.
    step_seconds(60.0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"UseData: load", kNoEffectRecords[0], kNoEffectRecords[1],
                                                     "UseData: save", "UseData: save"}));
    EXPECT_EQ(read_file("use_data.save"), "{\"a\":1,\"b\":2}\n");
    EXPECT_EQ(read_file("item_data.save"), item_file);
    EXPECT_EQ(read_file("dane_etapy.save"), stage_file);
    EXPECT_EQ(read_file("dane_roslin.save"), plant_file);
}

TEST(SlotId, IsOneTwoOrThreeAndNothingElse) {
    for (const char* slot : {"1", "2", "3"}) EXPECT_TRUE(is_slot_id(slot)) << slot;
    // The slot text becomes part of a file name, so it is matched exactly: "01" and " 1" would
    // pass if it were read as a number, and "../x" would put a path into the name.
    for (const char* text : {"", "0", "4", "7", "01", "10", " 1", "1 ", "../x", "a"})
        EXPECT_FALSE(is_slot_id(text)) << text;
}

TEST_F(GameManager, StartsOnceAndOnlyOnASlotId) {
    // A refused id leaves the manager unstarted, which is why the start with "1" below still works
    // on the same manager.
    for (const char* bad : {"", "../x", "2/..", "a", "0", "4"}) {
        manager.start_game(bad);
        EXPECT_FALSE(manager.slot_loaded()) << bad;
    }
    manager.start_game("1");
    items.get_item_data("coin")->set_count(42);
    log.clear();
    // Refused before anything is loaded: the 42 coins set above survive and are later written
    // under slot 1's name.
    manager.start_game("2");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Manager: slot 1 is already loaded"});
    EXPECT_EQ(manager.save_slot, "1");
    manager.save_game();
    EXPECT_FALSE(file_exists("item_data2.save"));
    EXPECT_EQ(read_file("item_data.save"), "{\"coin\":{\"count\":42,\"durability\":0}}\n");
    // One autosave timer only.
    log.clear();
    // No frame has run since the start, so the first ticks of the level timers fall into these 30
    // s and their two lines come before the saves. A second timer would double the save lines.
    step_seconds(30.0);
    std::vector<std::string> expected = kNoEffectRecords;
    expected.insert(expected.end(), kSaveLines.begin(), kSaveLines.end());
    EXPECT_EQ(log.lines(), expected);
}

// A slot the game does not have loads nothing and leaves no file behind, however it is saved.
TEST_F(GameManager, AnotherSlotIdIsRefusedAndTheSaveAfterItWritesNoFile) {
    manager.start_game("7");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Manager: refusing slot \"7\""});
    EXPECT_FALSE(manager.slot_loaded());
    EXPECT_EQ(manager.save_slot, "");
    // Many frames long, where a successful start needs one to switch the scene.
    step_seconds(1.0);
    EXPECT_EQ(tree.current_scene(), nullptr);

    manager.save_game();
    step_seconds(Manager::autosave_interval);
    tree.notify(Notification::QuitRequest);
    std::vector<std::string> written;
    // The folder may not exist when nothing was written, and directory_iterator throws on a
    // missing folder.
    if (std::filesystem::exists(temp / "data")) {
        for (const auto& entry : std::filesystem::directory_iterator(temp / "data"))
            written.push_back(entry.path().filename());
    }
    EXPECT_EQ(written, std::vector<std::string>{});
}

// The window's autosave: taken in the frame, written by the worker, logged at a later frame.
TEST_F(GameManager, BackgroundAutosaveIsLoggedAtALaterFrameWithAFailedFileKeepingTheSlot) {
    manager.set_autosave_in_background(true);
    manager.start_game("1");
    // Writing a file below this path makes a folder with the store's file name. It is done after
    // the start, so the load met no file rather than a folder.
    temp.write("data/use_data.save/inside", "a folder where the file goes: its write fails");
    step_seconds(29.9);
    log.clear();
    step_seconds(0.1);  // the autosave is taken in the last of these frames
    // The worker runs in real time while frames are simulated, so each round sleeps 1 ms and then
    // steps a frame that may log the finished save. The limit of 10000 rounds ends the wait if
    // nothing arrives.
    for (int frame = 0; log.lines().size() < kSaveLines.size() && frame < 10000; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tree.step(1.0 / 60.0);
    }
    // The slot is saved whole or not at all: each file's line tells it was kept.
    ASSERT_EQ(log.lines().size(), 4u);
    for (const std::string& line : log.lines()) EXPECT_TRUE(line.starts_with("Files: cannot write ")) << line;
    // Index 1 is the use data, second in the save order, and its line carries the real cause.
    EXPECT_TRUE(log.lines()[1].starts_with("Files: cannot write " + (temp / "data/use_data.save").string() +
                                           ": a folder is in its place"))
        << log.lines()[1];
    // The slot had no files before, so keeping it as it was means that no item file appears.
    EXPECT_FALSE(std::filesystem::exists(temp / "data/item_data.save"));
}

TEST_F(GameManager, SavesThatMustBeOnDiskWaitForABackgroundAutosave) {
    struct Case {
        const char* name;
        std::function<void(testing::GameWorld&)> save;
        int64_t coins;
        std::vector<std::string> save_lines;
    };
    // The pack adds 2000 to the 7 coins and saves all four stores by itself, hence 2007. The last
    // case saves one store, so it adds one line.
    const Case cases[] = {
        {"pause", [](testing::GameWorld& run) { run.tree.notify(Notification::Paused); }, 7, kSaveLines},
        {"quit", [](testing::GameWorld& run) { run.tree.notify(Notification::QuitRequest); }, 7, kSaveLines},
        {"back", [](testing::GameWorld& run) { run.tree.notify(Notification::GoBackRequest); }, 7, kSaveLines},
        {"pack grant", [](testing::GameWorld& run) { run.items.daj_money_pack_1(); }, 2007, kSaveLines},
        {"save call", [](testing::GameWorld& run) { run.manager.save_game(); }, 7, kSaveLines},
        {"one store", [](testing::GameWorld& run) { run.items.save_game(); }, 7, {"ItemData: save"}},
    };
    for (const Case& c : cases) {
        testing::GameWorld run;
        run.add_item("coin", 100);
        run.manager.set_autosave_in_background(true);
        run.manager.start_game("1");
        run.step_seconds(30.0);  // the autosave is handed to the worker in the last frame
        // The worker may still be writing the 100 coins taken by the autosave. If the next save
        // did not wait for it, the older count could land last.
        run.items.get_item_data("coin")->set_count(7);

        c.save(run);
        EXPECT_EQ(run.read_file("item_data.save"),
                  "{\"coin\":{\"count\":" + std::to_string(c.coins) + ",\"durability\":0}}\n")
            << c.name;
        std::vector<std::string> expected = kSaveLines;
        expected.insert(expected.end(), c.save_lines.begin(), c.save_lines.end());
        EXPECT_EQ(save_lines_of(run.log.lines()), expected) << c.name;
        // Each of the two saves syncs its files and its record, and the folder three times.
        EXPECT_EQ(run.files.sync_counts().files, expected.size() + 2) << c.name;
        EXPECT_EQ(run.files.sync_counts().folders, 6u) << c.name;
    }
}

TEST_F(GameManager, AManagerFreedWithAnAutosavePendingWritesItFirst) {
    manager.set_autosave_in_background(true);
    manager.start_game("1");
    // Asking for a bed that has no data enters it in the plant store, which is why the file
    // checked below begins with its key.
    plants.pobierz_dane("grzadka_1");
    step_seconds(29.9);
    log.clear();
    step_seconds(0.1);
    // remove_child hands over ownership and reset destroys the manager, so it must not be used
    // after this line. No later frame runs, so its destruction has to wait for the worker and log
    // the save.
    tree.root().remove_child(manager).reset();
    EXPECT_EQ(log.lines(), kSaveLines);
    EXPECT_EQ(read_file("item_data.save"), "{\"coin\":{\"count\":100,\"durability\":0}}\n");
    EXPECT_TRUE(read_file("dane_roslin.save").starts_with("{\"grzadka_1\":{"));
}

}  // namespace
}  // namespace orvik
