/*
 * Climbs from the node's parent towards the root, so the node itself is not considered, and stops
 * at the first ancestor that also implements ChosenLanguage.
 */
#include "game/start_frame/chosen_language.hpp"

#include "engine/node.hpp"

namespace orvik {

const ChosenLanguage* ChosenLanguage::above(const Node& node) {
    for (const Node* at = node.parent(); at; at = at->parent()) {
        if (const auto* screen = dynamic_cast<const ChosenLanguage*>(at)) return screen;
    }
    return nullptr;
}

}  // namespace orvik
