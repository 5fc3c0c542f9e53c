#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// Keeps itself anchored to an edge or the centre of the screen, in scene units or in
// fractions of half the screen, recomputed every frame so it follows the screen size. Its
// parent's origin is taken to be the centre of the screen.
class PositionManager : public Node2D {
public:
    enum class UNIT { PIXEL, PERCENT };
    enum class HORIZONTAL { LEFT, CENTER, RIGHT };
    enum class VERTICAL { UP, CENTER, DOWN };

    explicit PositionManager(std::string name = "PositionManager") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "PositionManager"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    UNIT unit = UNIT::PIXEL;
    HORIZONTAL horizontal = HORIZONTAL::CENTER;
    VERTICAL vertical = VERTICAL::CENTER;
    Vec2 value;

    // The place on a screen of this size.
    Vec2 anchored_position(double screen_width, double screen_height) const;

    static constexpr int default_screen_width = 1280;
    static constexpr int default_screen_height = 720;

protected:
    void _process(double delta) override;
};

}  // namespace orvik
