/*
 * Builds overlay pieces as named children of the given parent and returns references for further
 * setup. The parent holds the nodes, and call order sets the layering: later pieces lie over
 * earlier ones.
 */
#include "plugins/overlay_parts.hpp"

#include <utility>

#include "engine/button.hpp"
#include "engine/label.hpp"

namespace orvik {

Label& add_overlay_label(Node2D& parent, std::string name, std::string text, double y, int font_size, Color color) {
    auto& label = parent.make_child<Label>(std::move(name));
    label.set_text(std::move(text));
    label.set_font_size(font_size);
    label.set_font_color(color);
    label.set_position({0.0, y});
    return label;
}

Button& add_overlay_panel(Node2D& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    auto& panel = parent.make_child<Button>(std::move(name));
    panel.set_position(position);
    panel.set_size(size);
    panel.set_color(color);
    // Nothing is connected to pressed here; callers wanting a reaction add it.
    return panel;
}

}  // namespace orvik
