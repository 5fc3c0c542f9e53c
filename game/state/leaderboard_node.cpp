/*
 * Passes scores and the request to show the leaderboards on to a shared games service, for direct
 * callers and for calls by method name. Both requests go through one check that the service is
 * there.
 */
#include "game/state/leaderboard_node.hpp"

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "game/state/manager.hpp"

namespace orvik {

LeaderboardNode::LeaderboardNode() : Node("GooglePlayGames") {}

void LeaderboardNode::register_class(ClassRegistry& registry) {
    registry.add<LeaderboardNode>("LeaderboardNode", "Node")
        .method("submit_leaderboard", {MethodInfo::Arg::Text, MethodInfo::Arg::Number},
                [](LeaderboardNode& board, const std::vector<Variant>& args) {
                    // With any other number of arguments nothing is submitted, and the caller
                    // still gets an empty Variant.
                    if (args.size() == 2) board.submit_leaderboard(args[0].as_text(), args[1].as_int());
                    return Variant();
                })
        .method("show_all_leaderboards", &LeaderboardNode::show_all_leaderboards);
}

LeaderboardNode* LeaderboardNode::of(const Node& node) {
    // The lookup is by name below the manager, so this must match the name set in the constructor.
    return child_of<LeaderboardNode>(Manager::of(node), "GooglePlayGames");
}

bool LeaderboardNode::_has_service() {
    if (service_) return true;
    if (!reported_no_service_) {
        log::line("GooglePlayGames: no games service");
        // Both requests share this flag: after one dropped score, showing the leaderboards without
        // a service is silent too.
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
