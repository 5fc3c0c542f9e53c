/*
 * Fills a registry with the engine's node classes by letting each class register itself.
 * ClassRegistry stores a parent as a name and follows it only at lookup, so it does not need a
 * base to be added first.
 */
#include "engine/engine_classes.hpp"

#include "engine/audio_player.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/node_3d.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "engine/timer.hpp"

namespace orvik {

void register_engine_classes(ClassRegistry& registry) {
    Node::register_class(registry);
    CanvasItem::register_class(registry);
    Node2D::register_class(registry);
    Sprite::register_class(registry);
    Label::register_class(registry);
    BaseButton::register_class(registry);
    TextureButton::register_class(registry);
    Button::register_class(registry);
    AudioPlayer::register_class(registry);
    Timer::register_class(registry);
    Node3D::register_class(registry);
}

}  // namespace orvik
