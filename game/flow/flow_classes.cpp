#include "game/flow/flow_classes.hpp"

#include "engine/class_registry.hpp"
#include "game/flow/main_scene.hpp"
#include "game/flow/map_menu.hpp"
#include "game/flow/map_waypoint.hpp"
#include "game/flow/samouczek.hpp"
#include "game/flow/scene_manager.hpp"
#include "game/flow/waypoint.hpp"

namespace orvik {

void register_flow_classes(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<SceneManager>("SceneManager", "Node")
        .setting("tutorial_scene", &SceneManager::tutorial_scene, &SceneManager::set_tutorial_scene)
        .setting("first_scene", &SceneManager::first_scene, &SceneManager::set_first_scene)
        .setting("scenes_directory", &SceneManager::scenes_directory, &SceneManager::set_scenes_directory)
        .setting("main_scene", Kind::NodePath, &SceneManager::main_scene, &SceneManager::set_main_scene)
        .method("run_first_scene", &SceneManager::run_first_scene)
        .method("remove_current_scene", &SceneManager::remove_current_scene)
        .method("run_scene", {MethodInfo::Arg::Text}, [](SceneManager& scenes, const std::vector<Variant>& args) {
            scenes.run_scene(args.empty() ? std::string() : args.front().as_text());
            return Variant();
        });
    registry.add<MainScene>("MainScene", "Node2D");
    registry.add<Waypoint>("Waypoint", "TextureButton")
        .setting("next_scene", &Waypoint::next_scene, &Waypoint::set_next_scene);
    registry.add<MapWaypoint>("MapWaypoint", "Node2D")
        .setting("next_scene", &MapWaypoint::next_scene, &MapWaypoint::set_next_scene)
        .setting("texture", Kind::Image, &MapWaypoint::texture, &MapWaypoint::set_texture);
    registry.add<MapMenu>("MapMenu", "Node2D");
    registry.add<Samouczek>("Samouczek", "Node");
}

}  // namespace orvik
