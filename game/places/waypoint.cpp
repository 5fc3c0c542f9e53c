#include "game/places/waypoint.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/places/scene_manager.hpp"

namespace orvik {

Waypoint::Waypoint() : TextureButton("Waypoint") {}

void Waypoint::register_class(ClassRegistry& registry) {
    registry.add<Waypoint>("Waypoint", "TextureButton")
        .setting("next_scene", &Waypoint::next_scene)
        .method("go", &Waypoint::go);
}

void Waypoint::_ready() {
    pressed.connect(*this, [this] { go(); });
    // The reason goes below the caption a waypoint carries under its button.
    // Under the waypoint's caption.
    lock_.emplace(*this, Vec2{}, PlaceLock::ReasonLayout{{0.0, size().y / 2.0 + 78.0}}, std::vector<CanvasItem*>{this});
    set_process(!lock_->update(next_scene));
}

void Waypoint::_process(double) {
    if (lock_->update(next_scene)) set_process(false);
}

// A waypoint that game logic has hidden must not lead anywhere.
void Waypoint::go() {
    if (!lock_ || !is_visible_in_tree() || !lock_->update(next_scene)) return;
    SceneManager* scenes = SceneManager::of(*this);
    if (!scenes) {
        log::node_line(*this, "no SceneManager to go to " + next_scene);
        return;
    }
    scenes->run_scene(next_scene);
}

}  // namespace orvik
