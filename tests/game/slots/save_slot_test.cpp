/*
 * Drives the save-slot screen with taps and direct handler calls, and checks what the player sees,
 * which files lie in the data folder and in shared storage, and what was logged. The tests write
 * save files and then call open_screen(); the views show what was on disk when the screen opened,
 * while an export reads the files at the moment of the press. Slot 1 keeps its files without a
 * number in the name and slots 2 and 3 add theirs, so a wrong or missing slot id could land on
 * slot 1's files, and several cases guard against that.
 */
#include "game/slots/save_slot.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/slots/are_you_sure_delete_slot.hpp"
#include "tests/game/slots/slots_fixture.hpp"

namespace orvik {
namespace {

using testing::SlotsFixture;

class SlotView : public SlotsFixture {
protected:
    // Runs before each test body, so a screen opened by a test finds the same options file.
    SlotView() { write_file("options.save", "{\"rate_first_show\":true}\n"); }

    // The suffix is the slot's number, but empty for slot 1: write_slot("2") makes item_data2.save
    // and write_slot("") makes item_data.save. The export test expects these exact entries back,
    // so a change here must be made there too.
    void write_slot(const std::string& suffix) {
        write_file("dane_roslin" + suffix + ".save", "{\"bed1\":{\"wzrost\":3}}\n");
        write_file("item_data" + suffix + ".save", "{\"coin\":{\"count\":120,\"durability\":0}}\n");
        write_file("use_data" + suffix + ".save", "{\"tree_1\":1}\n");
        write_file("dane_etapy" + suffix + ".save", "{\"house\":2}\n");
    }
    std::string shared_file(const std::string& name) const { return temp.read("shared/" + name); }
    // Export writes only where this folder already exists, so a test that expects an exported file
    // calls this first.
    void make_shared_storage() const { std::filesystem::create_directories(temp / "shared"); }

    // The icon is compared with the one set on that very SaveSlot, so the check holds whatever
    // texture the scene gives the slot.
    void expect_saved(const std::string& slot) {
        const std::string view = "Slot" + slot;
        EXPECT_EQ(part<Label>(view + "/Label").text(), slot);
        EXPECT_EQ(part<Label>(view + "/Label").font_color(), SaveSlot::saved_color);
        EXPECT_EQ(part<Sprite>(view + "/Sprite").texture(), part<SaveSlot>(view).icon);
    }
};

TEST_F(SlotView, ASlotHoldsASaveByItsPlantItemOrUseDataFileOnly) {
    struct Case {
        std::string file;
        bool saved;
    };
    // Each row is the one slot file present while the screen opens. A stage file alone is no save,
    // while one of the other three is enough, even when it holds just an empty object.
    const std::vector<Case> cases = {{"", false},
                                     {"dane_etapy2.save", false},
                                     {"dane_roslin2.save", true},
                                     {"item_data2.save", true},
                                     {"use_data2.save", true},
                                     {"item_data.save", false}};  // slot 1's file
    for (const Case& c : cases) {
        if (!c.file.empty()) write_file(c.file, "{}\n");
        open_screen();
        if (c.saved) {
            expect_saved("2");
        } else {
            EXPECT_EQ(part<Label>("Slot2/Label").text(), "UI_EMPTY") << c.file;
            EXPECT_EQ(part<Label>("Slot2/Label").font_color(), SaveSlot::empty_color) << c.file;
            EXPECT_EQ(part<Sprite>("Slot2/Sprite").texture(), "") << c.file;
        }
        EXPECT_EQ(part("Slot2/TrashButton").visible(), c.saved) << c.file;
        if (!c.file.empty()) {
            // A leftover would spoil later rows: with use_data2.save still there, the last row
            // would find slot 2 saved. ASSERT therefore ends the test if the removal fails.
            ASSERT_TRUE(files.remove(c.file));
        }
    }
    write_slot("");
    open_screen();
    expect_saved("1");
    // Slot 1 has no trash button node at all, while slots 2 and 3 have one that hides when the
    // slot is empty.
    EXPECT_EQ(screen()->get_node("Slot1/TrashButton"), nullptr);
}

TEST_F(SlotView, DeletingAsksFirstAndRemovesOnlyThatSlotsFiles) {
    write_slot("2");
    write_slot("3");
    open_screen();
    // The question belongs to the screen opened above. The open_screen() at the end replaces that
    // screen, so nothing after it may use this reference.
    auto& question = part<AreYouSureDeleteSlot>("AreYouSureDeleteSlot");

    press("Slot3/TrashButton");
    EXPECT_TRUE(question.visible());
    EXPECT_EQ(question.number(), 3);
    // The question covers the screen: the slot below takes no press.
    press("Slot1/LoadButton");
    EXPECT_FALSE(manager.slot_loaded());
    press("AreYouSureDeleteSlot/NoButton");
    EXPECT_FALSE(question.visible());
    EXPECT_TRUE(file_exists("item_data3.save"));

    log.clear();
    press("Slot3/TrashButton");
    press("AreYouSureDeleteSlot/YesButton");
    EXPECT_FALSE(question.visible());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"delete: 3"});
    // Slot 2 has the same four files, so their survival shows that the deletion goes by the exact
    // suffix.
    for (const std::string base : {"dane_roslin", "item_data", "use_data", "dane_etapy"}) {
        EXPECT_FALSE(file_exists(base + "3.save")) << base;
        EXPECT_TRUE(file_exists(base + "2.save")) << base;
    }
    // Straight after a deletion the label reads "Empty", while a screen opened on an empty slot
    // reads "UI_EMPTY"; both texts are pinned here.
    EXPECT_EQ(part<Label>("Slot3/Label").text(), "Empty");
    EXPECT_EQ(part<Label>("Slot3/Label").font_color(), SaveSlot::empty_color);
    EXPECT_EQ(part<Sprite>("Slot3/Sprite").texture(), "");
    EXPECT_FALSE(part("Slot3/TrashButton").visible());
    expect_saved("2");

    open_screen();
    EXPECT_EQ(part<Label>("Slot3/Label").text(), "UI_EMPTY");
}

TEST_F(SlotView, OnlySlotsTwoAndThreeCanBeAskedAboutAndDeleted) {
    struct Case {
        int number;
        bool deletable;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        // The files are written anew for each number, because the row for slot 2 deletes files
        // that the next row needs.
        write_slot("");
        write_slot("2");
        write_slot("3");
        open_screen();
        auto& question = part<AreYouSureDeleteSlot>("AreYouSureDeleteSlot");
        question.ask(c.number);
        EXPECT_EQ(question.visible(), c.deletable) << "slot " << c.number;
        // The handler is called directly because a hidden question takes no tap. After a refused
        // number it must still delete nothing.
        question._on_YesButton_pressed();
        for (const auto& [slot, file] :
             {std::pair{1, "item_data.save"}, {2, "item_data2.save"}, {3, "item_data3.save"}}) {
            // For number 2, only the pair {2, "item_data2.save"} expects a missing file. For 0, 1
            // and 4, deletable is false and all three files must remain.
            EXPECT_EQ(file_exists(file), !(c.deletable && slot == c.number))
                << "slot " << slot << " after asking " << c.number;
        }
    }
    // Asked directly, slot 1's own view refuses as well.
    log.clear();
    part<SaveSlot>("Slot1").delete_save();
    EXPECT_TRUE(file_exists("item_data.save"));
    EXPECT_EQ(part<Label>("Slot1/Label").text(), "1");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"SaveSlot /root/SaveLoadScene/Slot1: slot 1 cannot be deleted"});
}

TEST_F(SlotView, ExportWritesTheFourFilesBesideTheOrvikFolder) {
    make_shared_storage();
    write_slot("");
    open_screen();
    press("Slot1/ExportButton");
    // The folder is created, but the exported file goes next to it, straight into shared. Slot 1
    // does carry its number there: orvik1.save.
    EXPECT_TRUE(std::filesystem::is_directory(temp / "shared" / "ORVIK"));
    EXPECT_EQ(shared_file("orvik1.save"),
              "{\"plants_data\":{\"bed1\":{\"wzrost\":3}},\"item_data\":{\"coin\":{\"count\":120,\"durability\":0}},"
              "\"use_data\":{\"tree_1\":1},\"stage_data\":{\"house\":2}}\n");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"exists"});

    log.clear();
    write_file("dane_etapy2.save", "[1, 2]\n");  // a stage file goes as it is, whatever its form
    // Slot 2 has just a stage file, so it holds no save, yet it is exported because no earlier
    // orvik2.save exists that could be lost. The three absent files become empty objects and are
    // logged one by one.
    press("Slot2/ExportButton");
    EXPECT_EQ(shared_file("orvik2.save"),
              "{\"plants_data\":{},\"item_data\":{},\"use_data\":{},\"stage_data\":[1,2]}\n");
    const auto missing = [&](const std::string& name) { return "file not exists: " + (temp / "data" / name).string(); };
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"exists", missing("dane_roslin2.save"), missing("item_data2.save"),
                                                     missing("use_data2.save")}));
    press("Slot3/ExportButton");
    EXPECT_EQ(shared_file("orvik3.save"), "{\"plants_data\":{},\"item_data\":{},\"use_data\":{},\"stage_data\":{}}\n");
}

TEST_F(SlotView, ExportWithoutSharedStorageDoesNothing) {
    write_slot("");
    open_screen();
    press("Slot1/ExportButton");
    // Export must not create the shared folder itself, and it leaves no log line either.
    EXPECT_FALSE(std::filesystem::exists(temp / "shared"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SlotView, ExportKeepsTheEarlierCopyWhenASaveFileIsDamaged) {
    make_shared_storage();
    temp.write("shared/orvik1.save", "{\"earlier\":true}\n");
    write_slot("");
    // Replaces one good file with JSON cut off after the colon. The slot still counts as saved, so
    // it is the damaged file that stops the export.
    write_file("use_data.save", "{\"tree_1\":\n");
    open_screen();
    press("Slot1/ExportButton");
    EXPECT_EQ(shared_file("orvik1.save"), "{\"earlier\":true}\n");
    // ASSERT, because the next lines index into the log. There rfind with position 0 is a prefix
    // test, which leaves the wording of the parse error open.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].rfind("file is damaged: use_data.save: ", 0), 0u) << log.lines()[1];
    EXPECT_EQ(log.lines()[2], "export: slot 1 not exported");
}

TEST_F(SlotView, ExportOfASlotWithoutASaveKeepsTheEarlierExport) {
    make_shared_storage();
    temp.write("shared/orvik3.save", "{\"earlier\":true}\n");
    write_file("dane_etapy3.save", "{\"house\":1}\n");  // opened, never saved
    open_screen();
    // This differs from slot 2 in the export test by the earlier copy: replacing it would trade
    // real data for empty plants, items and use data.
    press("Slot3/ExportButton");
    EXPECT_EQ(shared_file("orvik3.save"), "{\"earlier\":true}\n");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"exists", "export: slot 3 holds no save; the earlier export is kept"}));
}

TEST_F(SlotView, ExportRefusesAnIdThatIsNoSlotNumber) {
    make_shared_storage();
    write_slot("");
    // Collects each path below the temporary folder, so comparing before and after shows a file
    // created or removed there, though not changed contents.
    const auto all_files = [&] {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) found.insert(entry.path());
        return found;
    };
    const std::set<std::filesystem::path> before = all_files();
    // The first two would lead to another folder if pasted into a file name, 0 and 4 lie just
    // outside the slots, and "01" and " 1" are forms a lenient number parser would read as 1.
    for (const std::string id : {"/../../x", "1/../../y", "0", "4", "01", " 1"}) {
        auto& view = tree.root().make_child<SaveSlot>("Stray");
        view.id = id;
        log.clear();
        view._on_ExportButton_pressed();
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"export: \"" + id + "\" is not a slot number; nothing exported"});
        view.queue_free();
        // queue_free() takes effect in a step, so the old view is gone before the next one takes
        // the name Stray.
        tree.step(0.0);
    }
    EXPECT_EQ(all_files(), before);
}

TEST_F(SlotView, AViewWithoutAnIdLeavesSlotOnesFilesAlone) {
    make_shared_storage();
    write_slot("");
    auto& view = tree.root().make_child<SaveSlot>("Stray");
    // Slot 1's files are on disk, and an empty id pasted into the file names would find them. The
    // view must still say it holds no save.
    EXPECT_FALSE(view.holds_save());
    view.delete_save();
    view._on_ExportButton_pressed();
    EXPECT_TRUE(file_exists("item_data.save"));
    EXPECT_FALSE(std::filesystem::exists(temp / "shared" / "orvik.save"));
    EXPECT_EQ(log.lines(), std::vector<std::string>(2, "SaveSlot /root/Stray: has no slot id"));
}

TEST_F(SlotView, LoadingASlotReadsTheCatalogueAndStartsTheGameOnIt) {
    write_slot("3");
    open_screen();
    press("Slot3/LoadButton");
    EXPECT_TRUE(data_manager.data_loaded());
    EXPECT_TRUE(manager.slot_loaded());
    EXPECT_EQ(manager.save_slot, "3");
    // Gives the scene change a frame to take effect before the current scene is checked.
    tree.step(1.0 / 60.0);
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "MainScene");
}

}  // namespace
}  // namespace orvik
