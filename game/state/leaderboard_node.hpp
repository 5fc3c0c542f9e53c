#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/node.hpp"
#include "plugins/games_service.hpp"

namespace orvik {

class ClassRegistry;

// The leaderboard node ("/root/Manager/GooglePlayGames"): the game's way to the games
// service's leaderboards. The app hands it the service, which it shares with the sign-in and
// cloud service at "/root/GooglePlayGames"; nothing waits for an answer.
class LeaderboardNode : public Node {
public:
    LeaderboardNode();
    std::string_view class_name() const override { return "LeaderboardNode"; }

    static void register_class(ClassRegistry& registry);

    // The leaderboard node of the tree the node is in; null when there is none.
    static LeaderboardNode* of(const Node& node);

    void set_service(std::shared_ptr<GamesService> service) { service_ = std::move(service); }
    GamesService* service() const { return service_.get(); }

    // Without a service the score is dropped (said once per run).
    void submit_leaderboard(std::string leaderboard_id, int64_t score);
    void show_all_leaderboards();

private:
    bool _has_service();

    std::shared_ptr<GamesService> service_;
    bool reported_no_service_ = false;
};

}  // namespace orvik
