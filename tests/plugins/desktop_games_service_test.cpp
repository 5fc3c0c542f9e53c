/*
 * Exercises the desktop leaderboards and saved games with real scene trees and temporary folders.
 * Scores go in through the service and come out as log lines, best values and the labels of a
 * panel opened over the current screen. Saved-game requests are answered through signals on later
 * frames, so those cases step the tree and compare the recorded answers in order. Snapshots are
 * kept in a cloud folder that is passed in separately from the data folder.
 */
#include "plugins/desktop_games_service.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// The screen is moved off the origin and carries a huge button. The offset makes a panel that
// merely inherited the screen's position visible as an error, and the button competes for taps
// with whatever the panel holds.
class DesktopGamesServiceTest : public ::testing::Test {
protected:
    DesktopGamesServiceTest() {
        auto screen = std::make_unique<Node2D>("Screen");
        screen->set_position({200.0, -100.0});
        screen->make_child<Button>("Play").set_size({2000.0, 2000.0});
        tree.set_current_scene(std::move(screen));
    }

    // The texts of the panel's labels, top to bottom.
    std::vector<std::string> panel_texts() const {
        std::vector<std::string> texts;
        // Needs an open panel, since the pointer is not checked. Children that are not labels,
        // such as the close button, are passed over.
        for (const auto& child : service.panel()->children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->text());
        }
        return texts;
    }
    // Press and release at one point with the same last value, 0, and no frame in between.
    void tap(Vec2 at) {
        tree.input({InputEvent::Type::PointerDown, at, 0});
        tree.input({InputEvent::Type::PointerUp, at, 0});
    }

    LogCapture log;
    // Order matters below: the host lives in the tree and the service takes the host and the
    // files, so members are built in that order and the service is destroyed before them.
    SceneTree tree;
    testing::TempDir temp;
    Files files{temp / "data", temp / "shared"};
    Node& host = tree.root().make_child<Node>("GooglePlayGames");
    DesktopGamesService service{host, files, temp / "data-cloud"};
};

TEST_F(DesktopGamesServiceTest, LogsEverySubmissionAndKeepsTheBestScorePerLeaderboard) {
    service.submit_score("board_coin", 120);
    service.submit_score("board_corn", -3);
    // 80 is lower than the 120 before it: it is logged like the others but must not replace the
    // best, which then rises to 150.
    service.submit_score("board_coin", 80);
    service.submit_score("board_coin", 150);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "GooglePlayGames: submit board_coin 120", "GooglePlayGames: submit board_corn -3",
                               "GooglePlayGames: submit board_coin 80", "GooglePlayGames: submit board_coin 150"}));
    EXPECT_EQ(service.best_score("board_coin"), 150);
    // A lone negative score is still the best one, so the best may not start out from 0. A board
    // with no submission gives no value instead of a number.
    EXPECT_EQ(service.best_score("board_corn"), -3);
    EXPECT_EQ(service.best_score("board_fish"), std::nullopt);
}

TEST_F(DesktopGamesServiceTest, ThePanelListsTheBestScoresOverTheScreenAndItsButtonClosesIt) {
    service.submit_score("board_coin", 120);
    service.submit_score("board_corn", 7);
    service.submit_score("board_coin", 150);
    service.show_leaderboards();

    Node2D* panel = service.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), tree.current_scene());
    // Being the last child puts the panel after the screen's own button.
    EXPECT_EQ(panel->index_in_parent(), tree.current_scene()->child_count() - 1);
    // The screen stands at (200, -100), so the panel has to cancel that offset to end up at the
    // origin.
    EXPECT_EQ(panel->global_position(), (Vec2{0.0, 0.0}));
    EXPECT_EQ(panel_texts(), (std::vector<std::string>{"Leaderboards", "board_coin: 150", "board_corn: 7"}));

    // Opening again shows the latest scores on one panel.
    service.submit_score("board_corn", 9);
    service.show_leaderboards();
    tree.step(1.0 / 60.0);
    // Two children are the Play button and a single panel; the count is taken after a frame has
    // passed. The pointer from the first opening is not used again, as the service may now hold
    // another panel.
    EXPECT_EQ(tree.current_scene()->child_count(), 2u);
    EXPECT_EQ(panel_texts(), (std::vector<std::string>{"Leaderboards", "board_coin: 150", "board_corn: 9"}));

    // The close button sits above the screen's own full-screen button.
    const auto* close = service.panel()->get_node_as<Button>("Close");
    ASSERT_NE(close, nullptr);
    tap(close->global_position());
    tree.step(1.0 / 60.0);
    // The panel is looked for one frame after the tap, and the screen is back to its one button.
    EXPECT_EQ(service.panel(), nullptr);
    EXPECT_EQ(tree.current_scene()->child_count(), 1u);
}

TEST_F(DesktopGamesServiceTest, WithoutScoresThePanelSaysSoAndWithoutAScreenNothingOpens) {
    service.show_leaderboards();
    ASSERT_NE(service.panel(), nullptr);
    EXPECT_EQ(panel_texts(), (std::vector<std::string>{"Leaderboards", "No scores yet"}));

    // This tree never gets a current scene, so there is nothing to put a panel on. The log holds
    // exactly one line, which also shows that opening the empty panel above logged nothing.
    SceneTree bare;
    DesktopGamesService alone(bare.root(), files, temp / "data-cloud");
    alone.show_leaderboards();
    EXPECT_EQ(alone.panel(), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"GooglePlayGames: no screen to show the leaderboards on"});
}

// The cloud half: every answer is one of the service's signals, written down here in order.
class DesktopSavedGames : public DesktopGamesServiceTest {
protected:
    DesktopSavedGames() {
        service.sign_in_succeeded.connect(
            [this](const std::string& account) { answers.push_back("signed in " + account); });
        service.game_saved.connect([this] { answers.emplace_back("saved"); });
        service.game_save_failed.connect([this] { answers.emplace_back("save failed"); });
        service.game_loaded.connect([this](const std::string& content) { answers.push_back("loaded " + content); });
        service.game_load_failed.connect([this] { answers.emplace_back("load failed"); });
    }
    // Steps whole frames until the asked time is reached, so an answer that is due within it has
    // its frame.
    void wait(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) tree.step(1.0 / 60.0);
    }
    // Waits a little past the answer time so that the sign-in is complete, then drops its answer.
    // Cases that start here see only the answers to their own requests.
    void sign_in() {
        service.initialise(SavedGamesOptions{});
        service.sign_in();
        wait(DesktopGamesService::answer_seconds + 0.1);
        answers.clear();
    }

    std::vector<std::string> answers;
};

TEST_F(DesktopSavedGames, AnswersComeOnLaterFramesOneAfterAnotherInTheOrderAsked) {
    service.initialise(SavedGamesOptions{});
    service.sign_in();
    // Save and load are asked before the sign-in has been answered; they wait their turn behind it
    // and succeed.
    service.save_snapshot("2", R"({"date":"01.02.2026, 10:00"})", "DESCRIPTION");
    service.load_snapshot("2");
    EXPECT_TRUE(answers.empty());
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(answers.empty());

    // With the single frame above, a little more than one answer time has passed, which is enough
    // for the first answer and too short for the second.
    wait(DesktopGamesService::answer_seconds);
    EXPECT_EQ(answers, std::vector<std::string>{"signed in desktop-player"});
    // Each further answer takes its own answer time, so two more bring both the save and the load.
    wait(2 * DesktopGamesService::answer_seconds);
    EXPECT_EQ(answers, (std::vector<std::string>{"signed in desktop-player", "saved",
                                                 R"(loaded {"date":"01.02.2026, 10:00"})"}));
    // One file a snapshot, in the cloud folder beside the data folder.
    EXPECT_EQ(temp.read("data-cloud/2.snapshot"), "{\"date\":\"01.02.2026, 10:00\"}\n");
}

TEST_F(DesktopSavedGames, ASnapshotLivesInTheCloudFolderAcrossRunsOfTheService) {
    sign_in();
    service.save_snapshot("3", "{\"a\":1}", "DESCRIPTION");
    // The save must have been carried out before the second service asks for it.
    wait(1.0);

    SceneTree other_tree;
    // Only the cloud folder is common to the two services. The data folder differs, so the
    // snapshot cannot have come from there.
    Files other_files{temp / "other-data", temp / "shared"};
    DesktopGamesService other(other_tree.root(), other_files, temp / "data-cloud");
    std::vector<std::string> loaded;
    other.game_loaded.connect([&](const std::string& content) { loaded.push_back(content); });
    other.initialise(SavedGamesOptions{});
    other.sign_in();
    other.load_snapshot("3");
    // 120 frames are two seconds, time for both the sign-in and the load queued behind it.
    for (int frame = 0; frame < 120; ++frame) other_tree.step(1.0 / 60.0);
    EXPECT_EQ(loaded, std::vector<std::string>{"{\"a\":1}"});
}

TEST_F(DesktopSavedGames, RequestsItCannotServeFailWithTheReasonLogged) {
    struct Case {
        std::string name;
        bool signed_in;
        std::string line;
    };
    // The first name is a good one and fails for want of a sign-in; the other two fail although
    // signed in. With "../1" a path built from the name would lead out of the cloud folder.
    const std::vector<Case> cases = {
        {"1", false, "GooglePlayGames: desktop: cannot save snapshot 1: not signed in"},
        {"../1", true, "GooglePlayGames: desktop: cannot save snapshot ../1: \"../1\" is not a snapshot name"},
        {"", true, "GooglePlayGames: desktop: cannot save snapshot : \"\" is not a snapshot name"},
    };
    for (const Case& c : cases) {
        DesktopGamesService fresh(host, files, temp / "data-cloud");
        std::vector<std::string> got;
        fresh.game_save_failed.connect([&] { got.emplace_back("save failed"); });
        fresh.game_load_failed.connect([&] { got.emplace_back("load failed"); });
        fresh.initialise(SavedGamesOptions{});
        if (c.signed_in) fresh.sign_in();
        // Cleared after the sign-in call, so that the first line found below is the refusal of the
        // save.
        log.clear();
        fresh.save_snapshot(c.name, "{}", "DESCRIPTION");
        fresh.load_snapshot(c.name);
        // Long enough for up to three answers: the sign-in, the save and the load.
        wait(2.0);
        EXPECT_EQ(got, (std::vector<std::string>{"save failed", "load failed"})) << c.name;
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().front(), c.line);
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "data-cloud")) << "nothing was written anywhere";

    // A good name and a completed sign-in still end in a failed load when no such snapshot was
    // ever saved.
    sign_in();
    service.load_snapshot("1");
    wait(1.0);
    EXPECT_EQ(answers, std::vector<std::string>{"load failed"});  // never sent
}

}  // namespace
}  // namespace orvik
