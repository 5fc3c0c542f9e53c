#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/string_hash.hpp"

namespace orvik {

class ClassRegistry;
class Sprite;

// The layout service ("/root/Helper"): grids of items for menus and the shrinking status bars
// of the actions.
class Helper : public Node {
public:
    Helper();
    std::string_view class_name() const override { return "Helper"; }
    static void register_class(ClassRegistry& registry);

    // The layout service of the tree the node is in; null when there is none.
    static Helper* of(const Node& node);

    // Places every 2-D child, hidden ones included, in rows of `columns`, centred on the
    // container's origin.
    void arrange_items(Node& container, Vec2 padding, int columns);
    // Shrinks the bar towards its left end to durability / max_durability (limited to 0..1),
    // tinted green, yellow or red by the ratio when `colored`. A max of 0 leaves it untouched.
    void status_bar_scale(Sprite& item_to_scale, double durability, double max_durability, bool colored = false);

    static constexpr Color full_color{0xB3 / 255.0, 0xE5 / 255.0, 0xA3 / 255.0, 1.0};
    static constexpr Color half_color{0xFE / 255.0, 0xEB / 255.0, 0x8A / 255.0, 1.0};
    static constexpr Color low_color{0xE5 / 255.0, 0xA3 / 255.0, 0xA3 / 255.0, 1.0};

private:
    // The width in pixels of the bar's image; logs once per texture that has none.
    std::optional<double> _bar_width(const Sprite& bar);

    std::unordered_set<std::string, StringHash, std::equal_to<>> unsized_textures_;
};

}  // namespace orvik
