/*
 * Registers the sprite class under its Node2D parent. Each setting name is paired with a getter
 * and a setter, so a setting's value goes through the accessors rather than the fields.
 */
#include "engine/sprite.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void Sprite::register_class(ClassRegistry& registry) {
    registry.add<Sprite>("Sprite", "Node2D")
        .setting("texture", SettingType::Kind::Image, &Sprite::texture, &Sprite::set_texture)
        .setting("offset", &Sprite::offset, &Sprite::set_offset)
        .setting("centered", &Sprite::centered, &Sprite::set_centered)
        .setting("flip_h", &Sprite::flip_h, &Sprite::set_flip_h)
        .setting("flip_v", &Sprite::flip_v, &Sprite::set_flip_v);
}

}  // namespace orvik
