/*
 * Turns a press of the board into a call on the leaderboard node. That node is looked up at each
 * press and not kept, so without one the press only leaves a line in the log.
 */
#include "game/cloud/info_wood_board.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/state/leaderboard_node.hpp"

namespace orvik {

InfoWoodBoard::InfoWoodBoard() : TextureButton("InfoWoodBoard") {}

void InfoWoodBoard::register_class(ClassRegistry& registry) {
    registry.add<InfoWoodBoard>("InfoWoodBoard", "TextureButton").method("_on_pressed", &InfoWoodBoard::_on_pressed);
}

void InfoWoodBoard::_ready() {
    pressed.connect(*this, [this] { _on_pressed(); });
}

void InfoWoodBoard::_on_pressed() {
    if (LeaderboardNode* board = LeaderboardNode::of(*this)) {
        board->show_all_leaderboards();
    } else {
        log::node_line(*this, "no leaderboard node under the Manager");
    }
}

}  // namespace orvik
