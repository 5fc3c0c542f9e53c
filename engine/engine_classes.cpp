#include "engine/engine_classes.hpp"

#include "engine/audio_player.hpp"
#include "engine/button.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/node_3d.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "engine/timer.hpp"

namespace orvik {

void register_engine_classes(ClassRegistry& registry) {
    using Kind = SettingType::Kind;

    registry.add<Node>("Node", "");

    registry.add<CanvasItem>("CanvasItem", "Node", false)
        .setting("visible", &CanvasItem::visible, &CanvasItem::set_visible)
        .setting("modulate", &CanvasItem::modulate, &CanvasItem::set_modulate)
        .method("show", &CanvasItem::show)
        .method("hide", &CanvasItem::hide);

    registry.add<Node2D>("Node2D", "CanvasItem")
        .setting("position", &Node2D::position, &Node2D::set_position)
        .setting("rotation", &Node2D::rotation_degrees, &Node2D::set_rotation_degrees)
        .setting("scale", &Node2D::scale, &Node2D::set_scale);

    registry.add<Sprite>("Sprite", "Node2D")
        .setting("texture", Kind::Image, &Sprite::texture, &Sprite::set_texture)
        .setting("offset", &Sprite::offset, &Sprite::set_offset)
        .setting("centered", &Sprite::centered, &Sprite::set_centered)
        .setting("flip_h", &Sprite::flip_h, &Sprite::set_flip_h)
        .setting("flip_v", &Sprite::flip_v, &Sprite::set_flip_v);

    registry.add<Label>("Label", "Node2D")
        .setting("text", &Label::text, &Label::set_text)
        .setting("font_color", &Label::font_color, &Label::set_font_color)
        .setting("outline_color", &Label::outline_color, &Label::set_outline_color)
        .setting("outline_size", &Label::outline_size, &Label::set_outline_size)
        .setting("font_size", &Label::font_size, &Label::set_font_size)
        .setting("align", SettingType::enumeration({"left", "center", "right"}), &Label::align, &Label::set_align);

    registry.add<BaseButton>("BaseButton", "Node2D", false)
        .setting("size", &BaseButton::size, &BaseButton::set_size)
        .setting("disabled", &BaseButton::disabled, &BaseButton::set_disabled)
        .signal("pressed", &BaseButton::pressed)
        .signal("button_down", &BaseButton::button_down)
        .signal("button_up", &BaseButton::button_up);

    registry.add<TextureButton>("TextureButton", "BaseButton")
        .setting("texture_normal", Kind::Image, &TextureButton::texture_normal, &TextureButton::set_texture_normal)
        .setting("texture_pressed", Kind::Image, &TextureButton::texture_pressed, &TextureButton::set_texture_pressed)
        .setting("texture_disabled", Kind::Image, &TextureButton::texture_disabled, &TextureButton::set_texture_disabled);

    registry.add<Button>("Button", "BaseButton")
        .setting("text", &Button::text, &Button::set_text)
        .setting("font_size", &Button::font_size, &Button::set_font_size)
        .setting("font_color", &Button::font_color, &Button::set_font_color)
        .setting("color", &Button::color, &Button::set_color);

    registry.add<AudioPlayer>("AudioPlayer", "Node2D")
        .setting("stream", Kind::Sound, &AudioPlayer::stream, &AudioPlayer::set_stream)
        .setting("volume_db", &AudioPlayer::volume_db, &AudioPlayer::set_volume_db)
        .method("play", &AudioPlayer::play);

    registry.add<Timer>("Timer", "Node")
        .setting("wait_time", &Timer::wait_time, &Timer::set_wait_time)
        .setting("one_shot", &Timer::one_shot, &Timer::set_one_shot)
        .setting("autostart", &Timer::autostart, &Timer::set_autostart)
        .method("start", {}, [](Timer& timer, const std::vector<Variant>&) {
            timer.start();
            return Variant();
        })
        .method("stop", &Timer::stop)
        .signal("timeout", &Timer::timeout);

    registry.add<Node3D>("Node3D", "Node")
        .setting("visible", &Node3D::visible, &Node3D::set_visible);
}

}  // namespace orvik
