#pragma once

#include <string>

#include "engine/base_button.hpp"

namespace orvik {

class ClassRegistry;

// A button drawn from images: its normal, held and disabled looks.
class TextureButton : public BaseButton {
public:
    using BaseButton::BaseButton;
    std::string_view class_name() const override { return "TextureButton"; }
    static void register_class(ClassRegistry& registry);

    const std::string& texture_normal() const { return texture_normal_; }
    void set_texture_normal(std::string path) { _set_drawn(texture_normal_, std::move(path)); }
    const std::string& texture_pressed() const { return texture_pressed_; }
    void set_texture_pressed(std::string path) { _set_drawn(texture_pressed_, std::move(path)); }
    const std::string& texture_disabled() const { return texture_disabled_; }
    void set_texture_disabled(std::string path) { _set_drawn(texture_disabled_, std::move(path)); }
    // The image for the current state, falling back to the normal look.
    const std::string& current_texture() const;

private:
    std::string texture_normal_;
    std::string texture_pressed_;
    std::string texture_disabled_;
};

}  // namespace orvik
