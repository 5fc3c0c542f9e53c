/*
 * Hands the registry to the service and the board, each of which adds its own entry.
 */
#include "game/cloud/cloud_classes.hpp"

#include "game/cloud/google_play_games.hpp"
#include "game/cloud/info_wood_board.hpp"

namespace orvik {

void register_cloud_classes(ClassRegistry& registry) {
    GooglePlayGames::register_class(registry);
    InfoWoodBoard::register_class(registry);
}

}  // namespace orvik
