/*
 * Enters the scene-flow classes in the registry by calling each one's own register_class; a class
 * added to this group needs its header and its call here as well.
 */
#include "game/flow/flow_classes.hpp"

#include "game/flow/main_scene.hpp"
#include "game/flow/map_menu.hpp"
#include "game/flow/map_waypoint.hpp"
#include "game/flow/samouczek.hpp"
#include "game/flow/scene_manager.hpp"
#include "game/flow/tutorial_step.hpp"
#include "game/flow/waypoint.hpp"

namespace orvik {

void register_flow_classes(ClassRegistry& registry) {
    SceneManager::register_class(registry);
    MainScene::register_class(registry);
    Waypoint::register_class(registry);
    MapWaypoint::register_class(registry);
    MapMenu::register_class(registry);
    Samouczek::register_class(registry);
    TutorialStep::register_class(registry);
}

}  // namespace orvik
