/*
 * Gathers the class registrations of the places into one call, so that whoever fills the registry
 * needs no header of the single classes. A new class that scene files name has to get its own
 * register_class line here, beside its include.
 */
#include "game/places/places_classes.hpp"

#include "game/places/chapter_goal.hpp"
#include "game/places/main_scene.hpp"
#include "game/places/map_menu.hpp"
#include "game/places/map_waypoint.hpp"
#include "game/places/place_data.hpp"
#include "game/places/samouczek.hpp"
#include "game/places/scene_manager.hpp"
#include "game/places/tutorial_step.hpp"
#include "game/places/waypoint.hpp"

namespace orvik {

void register_places_classes(ClassRegistry& registry) {
    PlaceData::register_class(registry);
    SceneManager::register_class(registry);
    MainScene::register_class(registry);
    Waypoint::register_class(registry);
    MapWaypoint::register_class(registry);
    MapMenu::register_class(registry);
    Samouczek::register_class(registry);
    TutorialStep::register_class(registry);
    ChapterGoal::register_class(registry);
}

}  // namespace orvik
