#include "plugins/desktop_games_service.hpp"

#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {
namespace {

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
        for (const auto& child : service.panel()->children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->text());
        }
        return texts;
    }
    void tap(Vec2 at) {
        tree.input({InputEvent::Type::PointerDown, at, 0});
        tree.input({InputEvent::Type::PointerUp, at, 0});
    }

    LogCapture log;
    SceneTree tree;
    DesktopGamesService service{tree};
};

TEST_F(DesktopGamesServiceTest, LogsEverySubmissionAndKeepsTheBestScorePerLeaderboard) {
    service.submit_score("board_coin", 120);
    service.submit_score("board_corn", -3);
    service.submit_score("board_coin", 80);
    service.submit_score("board_coin", 150);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"GooglePlayGames: submit board_coin 120",
                                                     "GooglePlayGames: submit board_corn -3",
                                                     "GooglePlayGames: submit board_coin 80",
                                                     "GooglePlayGames: submit board_coin 150"}));
    EXPECT_EQ(service.best_score("board_coin"), 150);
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
    EXPECT_EQ(panel->index_in_parent(), tree.current_scene()->child_count() - 1);
    EXPECT_EQ(panel->global_position(), (Vec2{0.0, 0.0}));
    EXPECT_EQ(panel_texts(), (std::vector<std::string>{"Leaderboards", "board_coin: 150", "board_corn: 7"}));

    // Opening again shows the latest scores on one panel.
    service.submit_score("board_corn", 9);
    service.show_leaderboards();
    tree.step(1.0 / 60.0);
    EXPECT_EQ(tree.current_scene()->child_count(), 2u);
    EXPECT_EQ(panel_texts(), (std::vector<std::string>{"Leaderboards", "board_coin: 150", "board_corn: 9"}));

    // The close button sits above the screen's own full-screen button.
    const auto* close = service.panel()->get_node_as<Button>("Close");
    ASSERT_NE(close, nullptr);
    tap(close->global_position());
    tree.step(1.0 / 60.0);
    EXPECT_EQ(service.panel(), nullptr);
    EXPECT_EQ(tree.current_scene()->child_count(), 1u);
}

TEST_F(DesktopGamesServiceTest, WithoutScoresThePanelSaysSoAndWithoutAScreenNothingOpens) {
    service.show_leaderboards();
    ASSERT_NE(service.panel(), nullptr);
    EXPECT_EQ(panel_texts(), (std::vector<std::string>{"Leaderboards", "No scores yet"}));

    SceneTree bare;
    DesktopGamesService alone(bare);
    alone.show_leaderboards();
    EXPECT_EQ(alone.panel(), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"GooglePlayGames: no screen to show the leaderboards on"});
}

}  // namespace
}  // namespace orvik
