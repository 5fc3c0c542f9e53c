/*
 * Drives the sign-in and cloud save service with doubles in place of the plugin and the operating
 * system. The fixture puts the service into the tree, a test hands it the plugin, and the plugin's
 * signals are then emitted by hand to play its replies. What the service did is read from three
 * records: the requests the plugin received, the log lines and the answers the dialogue was given.
 * Saving and loading need sign_in_succeeded first; before that they are answered as failures.
 */
#include "game/cloud/google_play_games.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.hpp"
#include "tests/doubles/recording_games_service.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// A stand-in for the cloud dialogue: writes down what it is told.
class Dialogue : public Node, public SnapshotResults {
public:
    void gpg_on_game_saved_success() override { told.emplace_back("saved"); }
    void gpg_on_game_saved_fail() override { told.emplace_back("save failed"); }
    void gpg_on_game_load_success(const std::string& content) override { told.push_back("loaded " + content); }
    void gpg_on_game_load_fail() override { told.emplace_back("load failed"); }

    // Answers in the order they came, so a test can check both which callbacks ran and their
    // sequence; a load keeps its content too.
    std::vector<std::string> told;
};

class GooglePlayGamesTest : public testing::GameFixture {
protected:
    GooglePlayGamesTest() {
        // Changes a copy of the services and sets it back whole, so that whatever else the base
        // fixture provides stays in place.
        EngineServices with_os = tree.services();
        with_os.os = &os;
        tree.set_services(with_os);
    }
    Dialogue& registered_dialogue() {
        auto& dialogue = tree.root().make_child<Dialogue>();
        // Dialogue is both a Node and a SnapshotResults, so the one object serves for both
        // arguments.
        service.set_cloud_menu_handle(dialogue, dialogue);
        return dialogue;
    }

    RecordingOs os{"Android"};
    // Shared, so the test keeps its own hold on the double after handing it over and can still
    // emit its signals and read its records.
    std::shared_ptr<RecordingGamesService> plugin = std::make_shared<RecordingGamesService>();
    // The tree owns the service; this reference is good only while the node stays there.
    GooglePlayGames& service = tree.root().add_child(std::make_unique<GooglePlayGames>());
};

TEST_F(GooglePlayGamesTest, ThePluginIsSetUpOnceWithSavedGamesWhenTheServiceRuns) {
    EXPECT_FALSE(service.can_sign_in());
    service.google_play_games_button_pressed();  // no plugin: nothing at all
    EXPECT_TRUE(log.lines().empty());

    service.set_plugin(plugin);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Google Play Games inited"});
    EXPECT_EQ(plugin->requests(), std::vector<std::string>{"initialise"});
    const SavedGamesOptions& options = plugin->initialisations().at(0);
    EXPECT_TRUE(options.show_popups);
    EXPECT_EQ(options.saved_games_name, "SavedGamesName");
    EXPECT_FALSE(options.request_email);
    EXPECT_FALSE(options.request_profile);
    EXPECT_EQ(options.token_request, "");
    EXPECT_FALSE(service.signed_in());
}

TEST_F(GooglePlayGamesTest, OnlyAPhoneBuildAsksToSignIn) {
    service.set_plugin(plugin);
    for (const auto& [system, asks] : {std::pair{"Android", true}, {"Linux", false}, {"HTML5", false}}) {
        os.set_name(system);
        log.clear();
        // Each system gets a new double, so that a "sign_in" recorded for Android cannot be taken
        // for one made under Linux. The log is cleared for the same reason, before set_plugin
        // writes to it.
        plugin = std::make_shared<RecordingGamesService>();
        service.set_plugin(plugin);
        service.google_play_games_button_pressed();
        EXPECT_EQ(service.can_sign_in(), asks) << system;
        EXPECT_EQ(plugin->requests().back() == "sign_in", asks) << system;
        EXPECT_EQ(log.lines().back() == "google_play_games_button_pressed", asks) << system;
    }
}

TEST_F(GooglePlayGamesTest, ThePluginsEventsAreLoggedAndMoveTheSignInState) {
    service.set_plugin(plugin);
    log.clear();
    plugin->sign_in_failed.emit(4);
    EXPECT_FALSE(service.signed_in());
    plugin->sign_in_succeeded.emit("a1");
    EXPECT_TRUE(service.signed_in());
    // A failed sign-out leaves the player signed in; the state falls back only with the success
    // that follows.
    plugin->sign_out_failed.emit();
    EXPECT_TRUE(service.signed_in());
    plugin->sign_out_succeeded.emit();
    EXPECT_FALSE(service.signed_in());
    // With no dialogue registered the results end with their line.
    plugin->game_saved.emit();
    plugin->game_save_failed.emit();
    plugin->game_loaded.emit("{}");
    plugin->game_load_failed.emit();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"_on_sign_in_failed, error_code: 4", "_on_sign_in_success",
                                                     "_on_sign_out_failed", "_on_sign_out_success",
                                                     "gpg_on_game_saved_success", "gpg_on_game_saved_fail",
                                                     "gpg_on_game_load_success", "gpg_on_game_load_fail"}));
}

TEST_F(GooglePlayGamesTest, ResultsGoToTheRegisteredDialogueWhileItExists) {
    service.set_plugin(plugin);
    Dialogue& first = registered_dialogue();
    // Registering a second dialogue replaces the first, which must hear nothing from here on
    // although it is still in the tree.
    Dialogue& second = registered_dialogue();
    plugin->game_saved.emit();
    plugin->game_loaded.emit("{\"date\":\"x\"}");
    plugin->game_load_failed.emit();
    plugin->game_save_failed.emit();
    EXPECT_TRUE(first.told.empty());
    EXPECT_EQ(second.told,
              (std::vector<std::string>{"saved", "loaded {\"date\":\"x\"}", "load failed", "save failed"}));

    // queue_free leaves the removal to the tree, so a step has to run before the handle reads
    // null. After it, second must not be touched.
    second.queue_free();
    tree.step(1.0 / 60.0);
    EXPECT_EQ(service.cloud_menu_handle(), nullptr);
    plugin->game_saved.emit();  // nothing to call, nothing freed called
    EXPECT_TRUE(first.told.empty());
}

TEST_F(GooglePlayGamesTest, RequestsGoOutOnlyWhileSignedInAndARefusalAnswersTheDialogue) {
    service.set_plugin(plugin);
    Dialogue& dialogue = registered_dialogue();
    service.send_save_to_cloud("2", Variant::new_dictionary());
    service.get_save_from_cloud("2");
    EXPECT_EQ(dialogue.told, (std::vector<std::string>{"save failed", "load failed"}));
    // A refused load leaves no id behind; compare the "3" below, which is kept as soon as the
    // request goes out.
    EXPECT_EQ(service.save_id_from_cloud(), "");

    plugin->sign_in_succeeded.emit("a1");
    dialogue.told.clear();
    log.clear();
    auto object = std::make_shared<Dictionary>();
    object->set("date", "05.03.2024, 09:07");
    service.send_save_to_cloud("2", Variant(object));
    service.get_save_from_cloud("3");
    EXPECT_EQ(plugin->saved(),
              (std::vector<RecordingGamesService::Snapshot>{{"2", "{\"date\":\"05.03.2024, 09:07\"}", "DESCRIPTION"}}));
    EXPECT_EQ(plugin->requests().back(), "load 3");
    EXPECT_EQ(service.save_id_from_cloud(), "3");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"send_save_to_cloud", "get_save_from_cloud"}));
    // Nothing has been told yet because the double only records requests: an answer would come
    // with one of its signals.
    EXPECT_TRUE(dialogue.told.empty());

    // A save the game could not read back once fetched is not sent.
    Variant deep = Variant::new_dictionary();
    // Wraps an empty dictionary json_max_depth times, which makes json_max_depth + 1 levels; with
    // a limit of 2 it would be {"x":{"x":{}}}. The outer dictionary must be new each time, or it
    // would end up holding itself.
    for (int level = 0; level < json_max_depth; ++level) {
        auto outer = std::make_shared<Dictionary>();
        outer->set("x", deep);
        deep = Variant(outer);
    }
    service.send_save_to_cloud("2", deep);
    // The one save counted is the earlier one. The deep save fails although the player is signed
    // in, and the dialogue hears of it without any signal from the plugin.
    EXPECT_EQ(plugin->saved().size(), 1u);
    EXPECT_EQ(dialogue.told, std::vector<std::string>{"save failed"});
}

}  // namespace
}  // namespace orvik
