#include "game/game_classes.hpp"

#include "game/state/state_classes.hpp"

namespace orvik {

void register_game_classes(ClassRegistry& registry) { register_state_classes(registry); }

}  // namespace orvik
