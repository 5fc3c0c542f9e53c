/*
 * Connects the play-scene container to the scene switcher once the main scene is ready, then has
 * the first scene run; if either is absent it logs a line and starts nothing.
 */
#include "game/flow/main_scene.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/flow/scene_manager.hpp"

namespace orvik {

MainScene::MainScene() : Node2D("MainScene") {}

void MainScene::register_class(ClassRegistry& registry) { registry.add<MainScene>("MainScene", "Node2D"); }

void MainScene::_ready() {
    SceneManager* scenes = SceneManager::of(*this);
    if (!scenes) {
        log::line("MainScene: no SceneManager under the Manager");
        return;
    }
    Node* container = find_child("Container");
    if (!container) {
        log::line("MainScene: no Container for the play scenes");
        return;
    }
    // The container goes in first, because the play scenes are shown inside it.
    scenes->set_main_scene_node(*container);
    scenes->run_first_scene();
}

}  // namespace orvik
