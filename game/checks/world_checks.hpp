#pragma once

#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"
#include "game/checks/place_gates.hpp"
#include "game/checks/scene_reach.hpp"
#include "game/checks/shown_texts.hpp"
#include "game/checks/world_conversions.hpp"

namespace orvik {

// The designers' checks that need the whole world at once: items needed and never given, tools
// and coins a player who has spent them all cannot win back, texts on screen missing a language,
// play scenes the player cannot reach, places whose gates name nothing. Each built scene is shown
// to `collect` once (the content check's visitor); `faults` answers when all have been seen.
class WorldChecks {
public:
    explicit WorldChecks(const ClassRegistry& registry) : texts_(registry) {}

    void collect(const std::string& file, const Node& top);
    std::vector<ContentError> faults(const Translation& tables) const;

private:
    WorldConversions conversions_;
    ShownTexts texts_;
    SceneReach scenes_;
    PlaceGates places_;
};

}  // namespace orvik
