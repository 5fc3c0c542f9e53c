#include "game/state/leaderboard_node.hpp"

#include "engine/log.hpp"
#include "game/state/manager.hpp"

namespace orvik {

LeaderboardNode::LeaderboardNode() : Node("GooglePlayGames") {}

LeaderboardNode* LeaderboardNode::of(const Node& node) {
    Manager* manager = Manager::of(node);
    return manager ? dynamic_cast<LeaderboardNode*>(manager->find_child("GooglePlayGames")) : nullptr;
}

bool LeaderboardNode::_has_service() {
    if (service_) return true;
    if (!reported_no_service_) {
        log::line("GooglePlayGames: no games service");
        reported_no_service_ = true;
    }
    return false;
}

void LeaderboardNode::submit_leaderboard(std::string leaderboard_id, int64_t score) {
    if (_has_service()) service_->submit_score(leaderboard_id, score);
}

void LeaderboardNode::show_all_leaderboards() {
    if (_has_service()) service_->show_leaderboards();
}

}  // namespace orvik
