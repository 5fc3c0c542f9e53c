/*
 * Drives the cloud dialogue of the save-slot screen through button presses and answers it by
 * emitting the recording plugin's signals, so no real service takes part. A send goes from the
 * slot's button through a confirmation to the plugin as one JSON text with a date and the slot's
 * four files; a fetch brings such a text back, has it checked, and writes the files after the
 * player agrees. The tests watch the panel shown, the log lines in order, the plugin's requests
 * and the files on disk. Most need open_screen() and then sign_in() first, because a signed-out
 * dialogue asks the service for nothing.
 */
#include "game/slots/cloud_menu.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "game/slots/save_slot.hpp"
#include "game/slots/whole_slot.hpp"
#include "tests/game/slots/cloud_fixture.hpp"

namespace orvik {
namespace {

using testing::CloudFixture;

// A snapshot as another device sent it for a slot.
const std::string kFetched =
    R"({"date":"01.02.2026, 18:45","plants_data":{"bed1":{"wzrost":5}},"item_data":{"coin":{"count":500,"durability":0}},)"
    R"("use_data":{"tree_1":2},"stage_data":{"stage_data":{"house":3},"temp_data":{}}})";

class CloudMenuTest : public CloudFixture {
protected:
    // Looked up at each call instead of kept in a member, because the screen does not exist until
    // a test opens it.
    CloudMenu& menu() { return part<CloudMenu>("CloudMenu"); }
    // Asks for the slot's snapshot through its button and answers with `content`.
    void fetch(const std::string& slot, const std::string& content) {
        // The press has to come first: an answer that arrives with no request waiting is dropped.
        // The call ends on the panel the content led to, GetFromCloud or Failed, and the test
        // presses on from there.
        press("Slot" + slot + "/CloudGetButton");
        plugin->game_loaded.emit(content);
    }
};

TEST_F(CloudMenuTest, SigningInShowsTheActiveStateAndTheCloudButtonsInTheNextFrame) {
    // Slot 2 alone gets files, which is what sets its send button apart from those of slots 1 and
    // 3 further down.
    write_slot("2");
    open_screen();
    EXPECT_TRUE(part("GooglePlayGamesButton").visible());
    EXPECT_TRUE(part("GooglePlayGamesButton/Inactive").visible());
    EXPECT_FALSE(part("GooglePlayGamesButton/Active").visible());
    for (const std::string view : {"Slot1", "Slot2", "Slot3"}) {
        EXPECT_FALSE(part(view + "/CloudSendButton").visible()) << view;
        EXPECT_FALSE(part(view + "/CloudGetButton").visible()) << view;
    }

    log.clear();
    press("GooglePlayGamesButton/Button");
    // The "initialise" comes from before the press, as clearing the log does not clear the
    // plugin's requests. The press itself adds "sign_in".
    EXPECT_EQ(plugin->requests(), (std::vector<std::string>{"initialise", "sign_in"}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"google_play_games_button_pressed"});
    plugin->sign_in_succeeded.emit("player");
    // The signal alone must not change the buttons yet; the screen takes up the new state in the
    // step that follows.
    EXPECT_FALSE(part("GooglePlayGamesButton/Active").visible());
    frame();
    EXPECT_TRUE(part("GooglePlayGamesButton/Active").visible());
    EXPECT_FALSE(part("GooglePlayGamesButton/Inactive").visible());
    // Sending needs a slot with files, so slot 2 offers it and the empty slots do not. Fetching is
    // offered for empty slots too, since a save can be brought into them.
    for (const auto& [view, sends] : {std::pair{"Slot1", false}, {"Slot2", true}, {"Slot3", false}}) {
        EXPECT_EQ(part(view + std::string("/CloudSendButton")).visible(), sends) << view;
        EXPECT_TRUE(part(view + std::string("/CloudGetButton")).visible()) << view;
    }

    plugin->sign_out_succeeded.emit();
    frame();
    EXPECT_TRUE(part("GooglePlayGamesButton/Inactive").visible());
    EXPECT_FALSE(part("Slot2/CloudSendButton").visible());
    EXPECT_FALSE(part("Slot2/CloudGetButton").visible());
}

TEST_F(CloudMenuTest, OffThePhoneThereIsNoSignInAndNoCloudButton) {
    for (const std::string system : {"Linux", "HTML5"}) {
        os.set_name(system);
        write_slot("2");
        open_screen();
        EXPECT_FALSE(part("GooglePlayGamesButton").is_visible_in_tree()) << system;
        // Called directly because the button that leads here is hidden. The request list runs on
        // through both passes, so a single "initialise" also shows that the second opening does
        // not initialise again and that no "sign_in" was asked for.
        service.google_play_games_button_pressed();
        frame();
        EXPECT_EQ(plugin->requests(), std::vector<std::string>{"initialise"}) << system;
        EXPECT_FALSE(part("Slot2/CloudGetButton").visible()) << system;
    }
}

TEST_F(CloudMenuTest, SlotOneIsSentAsSnapshotOneFromItsSuffixFreeFilesAndFetchedBackTheSame) {
    write_slot("");
    // Kept from before the sending, to compare byte for byte with what the fetch writes at the
    // end.
    const std::string sent_files = slot_text("");
    open_screen();
    sign_in();

    press("Slot1/CloudSendButton");
    EXPECT_EQ(shown_panel(), "SendToCloud");
    log.clear();
    press("CloudMenu/SendToCloud/SendYesButton");
    EXPECT_EQ(shown_panel(), "WaitLabel");
    ASSERT_EQ(plugin->saved().size(), 1u);
    EXPECT_EQ(plugin->saved()[0].name, "1");
    EXPECT_EQ(plugin->saved()[0].description, "DESCRIPTION");
    // The date is the fixture's clock, day first and padded with zeros: 5 March 2024, 9:07 becomes
    // "05.03.2024, 09:07". The files change names on the way: dane_roslin goes under "plants_data"
    // and dane_etapy under "stage_data". The latter file has a "stage_data" member of its own,
    // hence the name twice, one inside the other.
    EXPECT_EQ(plugin->saved()[0].content,
              R"({"date":"05.03.2024, 09:07","plants_data":{"bed1":{"wzrost":3}},)"
              R"("item_data":{"coin":{"count":120,"durability":0}},"use_data":{"tree_1":1},)"
              R"("stage_data":{"stage_data":{"house":2},"temp_data":{}}})");
    plugin->game_saved.emit();
    EXPECT_EQ(shown_panel(), "Success");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"_on_SendYesButton_pressed", "send_save_to_cloud",
                                                     "gpg_on_game_saved_success", "on_game_saved_success"}));
    press("CloudMenu/Success/SuccessOkButton");
    EXPECT_FALSE(menu().visible());

    // Fetched into slot 1 on a device that has lost it: the same four files, without a suffix.
    remove_slot_files(files, "1");
    log.clear();
    press("Slot1/CloudGetButton");
    EXPECT_EQ(shown_panel(), "WaitLabel");
    EXPECT_EQ(plugin->requests().back(), "load 1");
    EXPECT_EQ(service.save_id_from_cloud(), "1");
    // The text that was sent is given back as the answer, so the writing and the reading of a
    // snapshot are tested against each other.
    plugin->game_loaded.emit(plugin->saved()[0].content);
    EXPECT_EQ(shown_panel(), "GetFromCloud");
    EXPECT_EQ(part<Label>("CloudMenu/GetFromCloud/Date").text(), "05.03.2024, 09:07");
    press("CloudMenu/GetFromCloud/GetYesButton");
    EXPECT_EQ(shown_panel(), "Success");
    EXPECT_EQ(slot_text(""), sent_files);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"get_save_from_cloud", "gpg_on_game_load_success", "_on_game_load_success",
                                        "_on_GetYesButton_pressed", "write save from cloud is completed"}));
}

TEST_F(CloudMenuTest, AFetchedSaveTurnsAnEmptySlotGreenAndOffersSendingIt) {
    open_screen();
    sign_in();
    EXPECT_EQ(part<Label>("Slot3/Label").text(), "UI_EMPTY");
    EXPECT_FALSE(part("Slot3/CloudSendButton").visible());

    fetch("3", kFetched);
    press("CloudMenu/GetFromCloud/GetYesButton");
    EXPECT_EQ(part<Label>("Slot3/Label").text(), "3");
    EXPECT_EQ(part<Label>("Slot3/Label").font_color(), SaveSlot::saved_color);
    EXPECT_TRUE(part("Slot3/TrashButton").visible());
    EXPECT_TRUE(part("Slot3/CloudSendButton").visible());
    // The snapshot carries no slot number. The slot whose button was pressed decides the suffix,
    // here "3".
    EXPECT_EQ(read_file("item_data3.save"), "{\"coin\":{\"count\":500,\"durability\":0}}\n");
    EXPECT_EQ(read_file("dane_etapy3.save"), "{\"stage_data\":{\"house\":3},\"temp_data\":{}}\n");
    EXPECT_FALSE(file_exists("item_data.save"));  // slot 1 untouched
}

TEST_F(CloudMenuTest, AStageFileOfTheOlderFormIsWrittenBackUnchangedAndLoadsAsSuch) {
    // The item has to be known before the game starts, so that the count of 70 has somewhere to
    // load into.
    add_item("coin", 0);
    open_screen();
    sign_in();
    fetch("2", R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{"coin":{"count":70,"durability":0}},)"
               R"("use_data":{},"stage_data":{"house":4,"well":1}})");
    press("CloudMenu/GetFromCloud/GetYesButton");
    // In the older form the stages stand directly at the top, without the inner "stage_data" and
    // "temp_data". The text is written as it came; reading that form is left to the load that
    // start_game runs below.
    EXPECT_EQ(read_file("dane_etapy2.save"), "{\"house\":4,\"well\":1}\n");
    EXPECT_EQ(read_file("dane_roslin2.save"), "{}\n");

    manager.start_game("2");
    EXPECT_EQ(stages.get_data("house"), Variant(4.0));
    EXPECT_EQ(stages.get_data("well"), Variant(1.0));
    EXPECT_EQ(items.get_item_data("coin")->count(), 70);
}

TEST_F(CloudMenuTest, AFetchThatIsNoWholeSaveShowsTheFailureAndWritesNothing) {
    struct Case {
        std::string content;
        std::string problem;
    };
    // Four empty objects are a complete set of files, so the cases built on this text fail for
    // their date or their trailing text and for nothing else.
    const std::string files_part = R"("plants_data":{},"item_data":{},"use_data":{},"stage_data":{})";
    // The cases follow the order of the checks: JSON, an object, a date that is a non-empty
    // string, the four members as objects, and last whether the stores would load them. In the
    // "use_data":[] case "coin" is a bare 1 as well, yet "use_data" is reported, because the shape
    // of the members is settled before their contents. The 80 nested arrays are balanced, but
    // nesting that deep is refused and reported as "not JSON".
    const std::vector<Case> cases = {
        {"not json", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {"\"05.03.2024, 09:07\"", "not a JSON object"},
        {"{" + files_part + "}", "no date"},
        {R"({"date":null,)" + files_part + "}", "no date"},
        {R"({"date":"",)" + files_part + "}", "no date"},
        {R"({"date":20240305,)" + files_part + "}", "no date"},
        {R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{},"stage_data":{}})", "no \"use_data\""},
        {R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{"coin":1},"use_data":[],"stage_data":{}})",
         "\"use_data\" is not an object"},
        {R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{},"use_data":{},"stage_data":"x"})",
         "\"stage_data\" is not an object"},
        {R"({"date":"01.02.2026, 18:45",)" + files_part + "} trailing", "not JSON"},
        {std::string(80, '[') + std::string(80, ']'), "not JSON"},
        // Whole in shape, but files the stores' own loads refuse.
        {R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{"coin":{"count":"2036"}},"use_data":{},)"
         R"("stage_data":{}})",
         R"(its "item_data" would not load: the member "coin" has no numeric "count")"},
        {R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{"coin":{"count":3,"durability":[]}},)"
         R"("use_data":{},"stage_data":{}})",
         R"(its "item_data" would not load: the member "coin" has a "durability" that is not a number)"},
        {R"({"date":"01.02.2026, 18:45","plants_data":{},"item_data":{},"use_data":{},)"
         R"("stage_data":{"stage_data":3,"temp_data":{}}})",
         R"(its "stage_data" would not load: "stage_data" or "temp_data" is not an object)"},
    };
    add_item("coin", 0);
    write_slot("2");
    const std::string before = slot_text("2");
    open_screen();
    sign_in();
    for (const Case& c : cases) {
        log.clear();
        fetch("2", c.content);
        EXPECT_EQ(shown_panel(), "Failed") << c.content;
        // The request and the two success handlers log one line each, so the reason is the fourth
        // line, index 3. The assertion stops the test before that index could run past the end.
        ASSERT_EQ(log.lines().size(), 4u) << c.content;
        EXPECT_TRUE(log.lines()[3].starts_with(
            "CloudMenu /root/SaveLoadScene/CloudMenu: the save from the cloud cannot be taken: " + c.problem))
            << log.lines()[3];
        // A refused save must not stay behind in the dialogue, where a later confirmation could
        // write it.
        EXPECT_EQ(menu().temp_data(), nullptr);
        press("CloudMenu/Failed/FailedOkButton");
        EXPECT_FALSE(menu().visible());
    }
    EXPECT_EQ(slot_text("2"), before);
    // Equal slot files would not reveal a commit file left by a write that had begun, so it is
    // looked for separately.
    EXPECT_FALSE(file_exists("slot2.commit"));
}

TEST_F(CloudMenuTest, TheServicesFailuresAndTheNoButtonsLeaveEverythingAsItWas) {
    write_slot("2");
    const std::string before = slot_text("2");
    open_screen();
    sign_in();

    press("Slot2/CloudSendButton");
    // Refusing here sends no request, which is why one save is counted at the end although the
    // send button is pressed twice.
    press("CloudMenu/SendToCloud/SendNoButton");
    EXPECT_FALSE(menu().visible());
    press("Slot2/CloudSendButton");
    press("CloudMenu/SendToCloud/SendYesButton");
    plugin->game_save_failed.emit();
    EXPECT_EQ(shown_panel(), "Failed");
    press("CloudMenu/Failed/FailedOkButton");

    press("Slot2/CloudGetButton");
    plugin->game_load_failed.emit();
    EXPECT_EQ(shown_panel(), "Failed");
    press("CloudMenu/Failed/FailedOkButton");
    fetch("2", kFetched);
    log.clear();
    // This fetch was a good one, so the refusal is all that keeps it off the disk. The handler's
    // own line being the sole one in the log shows that no write was tried.
    press("CloudMenu/GetFromCloud/GetNoButton");
    EXPECT_FALSE(menu().visible());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"_on_GetNoButton_pressed"});

    EXPECT_EQ(plugin->saved().size(), 1u);  // only the one answered with a failure
    EXPECT_EQ(slot_text("2"), before);
}

TEST_F(CloudMenuTest, SignedOutTheDialogueStaysShutAndTheServiceRefuses) {
    write_slot("2");
    open_screen();
    // The buttons are hidden while signed out, so the dialogue's methods are called directly. They
    // return without opening the dialogue or reaching the plugin.
    menu().send_to_cloud("2");
    menu().get_from_cloud("2");
    EXPECT_FALSE(menu().visible());
    EXPECT_EQ(plugin->requests(), std::vector<std::string>{"initialise"});

    log.clear();
    // These calls go past the dialogue to the service, which makes its own sign-in check and
    // answers with a failure instead of asking the plugin.
    service.get_save_from_cloud("2");
    service.send_save_to_cloud("2", Variant::new_dictionary());
    // The refusals reach the dialogue, which asked for nothing and stays shut.
    const std::string dropped = "CloudMenu /root/SaveLoadScene/CloudMenu: an answer no request waits for is dropped";
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"get_save_from_cloud", "Error, not sign in", "_on_game_load_fail", dropped,
                                        "send_save_to_cloud", "Error, not sign in", "_on_game_saved_fail", dropped}));
    EXPECT_FALSE(menu().visible());
    EXPECT_EQ(plugin->requests(), std::vector<std::string>{"initialise"});
}

TEST_F(CloudMenuTest, AResultAfterTheGameHasStartedChangesNothing) {
    open_screen();
    sign_in();
    press("Slot2/CloudGetButton");
    // The player cannot reach the load button under the dialogue; the game starts by other means.
    part<SaveSlot>("Slot2")._on_LoadButton_pressed();
    // The scene is replaced in this step. Without it the old screen and its dialogue would still
    // be there to receive the answers.
    frame();
    ASSERT_NE(tree.current_scene()->name(), "SaveLoadScene");

    log.clear();
    plugin->game_loaded.emit(kFetched);
    plugin->game_saved.emit();
    // The service still logs both answers, but no line of the dialogue's handlers follows. The
    // fetched text is a valid save, so the files stay absent because nobody is left to take it.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"gpg_on_game_load_success", "gpg_on_game_saved_success"}));
    EXPECT_FALSE(file_exists("item_data2.save"));
    EXPECT_FALSE(file_exists("dane_roslin2.save"));
}

TEST_F(CloudMenuTest, AServiceThatNeverAnswersEndsInTheFailureAndItsLateAnswerIsDropped) {
    open_screen();
    sign_in();
    // Shortened to keep the test brief. After 1.9 s the wait is still on; 0.2 s more makes 2.1 s,
    // past the limit of 2.0.
    menu().wait_seconds = 2.0;
    press("Slot3/CloudGetButton");
    step_seconds(1.9);
    EXPECT_EQ(shown_panel(), "WaitLabel");
    step_seconds(0.2);
    EXPECT_EQ(shown_panel(), "Failed");

    press("CloudMenu/Failed/FailedOkButton");
    log.clear();
    // A valid save, so it is its lateness that gets it dropped: the request ended when the wait
    // ran out.
    plugin->game_loaded.emit(kFetched);
    EXPECT_FALSE(menu().visible());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "gpg_on_game_load_success", "_on_game_load_success",
                               "CloudMenu /root/SaveLoadScene/CloudMenu: an answer no request waits for is dropped"}));
    EXPECT_FALSE(file_exists("item_data3.save"));
}

TEST_F(CloudMenuTest, AWriteThatFailsHalfwayKeepsTheSlotWhollyAsItWas) {
    write_slot("2");
    const std::string before = slot_text("2");
    open_screen();
    sign_in();
    fetch("2", kFetched);
    // Set after the fetch, so that the failure falls into the writing that the confirmation
    // starts. The fetched text differs from the slot in each of the four files, so a mixture of
    // old and new would show.
    files.fail_step(3);  // the second file's temp write
    press("CloudMenu/GetFromCloud/GetYesButton");
    EXPECT_EQ(shown_panel(), "Failed");
    EXPECT_EQ(log.lines().back(), "CloudMenu /root/SaveLoadScene/CloudMenu: slot 2 keeps its files");
    // Recovery must not complete the broken write either, so the comparison comes after it has
    // run.
    files.finish_interrupted_writes();
    EXPECT_EQ(slot_text("2"), before);
}

TEST_F(CloudMenuTest, ASlotWithADamagedFileIsNotSent) {
    write_slot("2");
    // One of the four files is cut off in the middle of its JSON; the other three stay whole.
    write_file("use_data2.save", "{\"tree_1\":\n");
    open_screen();
    sign_in();
    press("Slot2/CloudSendButton");
    press("CloudMenu/SendToCloud/SendYesButton");
    // The plugin has answered nothing at this point, so the failure comes from reading the slot,
    // before anything is sent.
    EXPECT_EQ(shown_panel(), "Failed");
    EXPECT_TRUE(plugin->saved().empty());
}

}  // namespace
}  // namespace orvik
