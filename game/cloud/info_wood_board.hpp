#pragma once

#include "engine/texture_button.hpp"

namespace orvik {

class ClassRegistry;

// The wooden information board: pressing it opens the games service's leaderboards through
// the manager's leaderboard node.
class InfoWoodBoard : public TextureButton {
public:
    InfoWoodBoard();
    std::string_view class_name() const override { return "InfoWoodBoard"; }
    static void register_class(ClassRegistry& registry);

    void _on_pressed();

protected:
    void _ready() override;
};

}  // namespace orvik
