#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "plugins/games_service.hpp"

namespace orvik {

class SceneTree;

// The desktop build's games service: keeps each leaderboard's best score for the run and
// shows them on a small panel over the current screen.
class DesktopGamesService : public GamesService {
public:
    explicit DesktopGamesService(SceneTree& tree);

    void submit_score(const std::string& leaderboard_id, int64_t score) override;
    // A panel already open is replaced, so it always shows the latest scores.
    void show_leaderboards() override;

    std::optional<int64_t> best_score(std::string_view leaderboard_id) const;
    // The open panel, or null.
    Node2D* panel() const { return panel_.get(); }

    static constexpr const char* panel_name = "LeaderboardPanel";

private:
    SceneTree& tree_;
    // In the order the leaderboards first got a score, so the panel lists them stably.
    std::vector<std::pair<std::string, int64_t>> best_;
    NodeRef<Node2D> panel_;
};

}  // namespace orvik
