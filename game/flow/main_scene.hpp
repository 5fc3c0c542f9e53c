#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The main scene, on screen for the whole game: its child "Container" shows the play scene,
// and around it sit the controls every play scene shares (the top bar, the map).
class MainScene : public Node2D {
public:
    MainScene();
    std::string_view class_name() const override { return "MainScene"; }
    static void register_class(ClassRegistry& registry);

protected:
    // The stores are loaded by now (the game starts a frame before this scene enters).
    void _ready() override;
};

}  // namespace orvik
