#include "game/places/map_waypoint.hpp"

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "game/places/scene_manager.hpp"

namespace orvik {

MapWaypoint::MapWaypoint() : Node2D("MapWaypoint") {}

void MapWaypoint::register_class(ClassRegistry& registry) {
    registry.add<MapWaypoint>("MapWaypoint", "Node2D")
        .setting("next_scene", &MapWaypoint::next_scene)
        .setting("texture", SettingType::Kind::Image, &MapWaypoint::texture, &MapWaypoint::set_texture);
}

void MapWaypoint::set_texture(std::string texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    _apply_texture();
}

void MapWaypoint::_apply_texture() {
    if (auto* image = get_node_as<Sprite>("Image")) image->set_texture(texture_);
}

void MapWaypoint::_ready() {
    // A scene file sets `texture` before the children exist, so the image gets it here.
    if (!texture_.empty()) _apply_texture();
    auto* button = get_node_as<BaseButton>("Button");
    if (!button) {
        log::node_line(*this, "has no Button");
        set_process(false);
        return;
    }
    button->pressed.connect(*this, [this] { _on_Button_pressed(); });
    auto* image = get_node_as<Sprite>("Image");
    const Vec2 image_at = image ? image->position() : Vec2{};
    // Under the card, whose button is centred on the waypoint, no wider than the card.
    const PlaceLock::ReasonLayout reason{{0.0, button->size().y / 2.0 + 36.0}, button->size().x - 8.0, 15};
    lock_.emplace(*this, image_at, reason, std::vector<CanvasItem*>{button, image});
    set_process(!lock_->update(next_scene));
}

void MapWaypoint::_process(double) {
    if (lock_ && lock_->update(next_scene)) set_process(false);
}

void MapWaypoint::_on_Button_pressed() {
    if (!is_visible_in_tree() || (lock_ && !lock_->update(next_scene))) return;
    // Copied: a receiver of the signal may change the setting.
    const std::string destination = next_scene;
    change_scene.emit(destination);
    if (SceneManager* scenes = SceneManager::of(*this)) {
        scenes->run_scene(destination);
    } else {
        log::node_line(*this, "no SceneManager to go to " + destination);
    }
}

}  // namespace orvik
