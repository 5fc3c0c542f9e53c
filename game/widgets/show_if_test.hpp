#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// A 2-D node that shows itself only in test mode, for designers' shortcuts in play scenes.
// Decided once, when it enters the play scene.
class ShowIfTest : public Node2D {
public:
    explicit ShowIfTest(std::string name = "ShowIfTest") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "ShowIfTest"; }
    static void register_class(ClassRegistry& registry);

protected:
    void _ready() override;
};

}  // namespace orvik
