#include "engine/label.hpp"

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

void Label::register_class(ClassRegistry& registry) {
    registry.add<Label>("Label", "Node2D")
        .setting("text", &Label::text, &Label::set_text)
        .setting("font_color", &Label::font_color, &Label::set_font_color)
        .setting("outline_color", &Label::outline_color, &Label::set_outline_color)
        .setting("outline_size", &Label::outline_size, &Label::set_outline_size)
        .setting("font_size", &Label::font_size, &Label::set_font_size)
        .setting("align", SettingType::enumeration({"left", "center", "right"}), &Label::align, &Label::set_align);
}

std::string Label::displayed_text() const {
    const Translation* translation = tree() ? tree()->services().translation : nullptr;
    return translation ? std::string(translation->tr(text_)) : text_;
}

}  // namespace orvik
