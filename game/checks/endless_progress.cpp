/*
 * Walks a scene's tree, each parent before its children, and adds a fault to found_ for a plant or
 * work action whose progress setting is not above 0. Faults build up over successive calls to
 * collect, and top is handed down unchanged to give node paths and to recognise the scene's root.
 */
#include "game/checks/endless_progress.hpp"

#include "engine/content_check.hpp"
#include "engine/json_number_text.hpp"
#include "game/farming/plant_data.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

void EndlessProgress::collect(const std::string& file, const Node& top) { _visit(file, top, top); }

void EndlessProgress::_visit(const std::string& file, const Node& node, const Node& top) {
    auto fault = [&](const char* setting, const std::string& value, const char* outcome) {
        found_.push_back({file, path_in_scene(node, top),
                          "setting \"" + std::string(setting) + "\": " + value + " is not above 0, so " + outcome});
    };
    // Written as a negation, so a NaN speed would be reported too.
    if (const auto* plant = dynamic_cast<const PlantData*>(&node); plant && !(plant->speed > 0)) {
        fault("speed", number_text(plant->speed), "the plant never ripens and its seed is lost");
    } else if (const auto* action = dynamic_cast<const UseItem*>(&node);
               action && &node != &top && action->inicjalizuj_automatycznie && action->max_progress <= 0) {
        fault("max_progress", number_text(action->max_progress), "the work never finishes");
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

}  // namespace orvik
