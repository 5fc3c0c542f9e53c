#pragma once

#include <string>

#include "engine/texture_button.hpp"

namespace orvik {

class ClassRegistry;

// A crafting station in a play scene: a press opens the screen's crafting menu on the
// station's recipe list. It connects its own press.
class CraftingButton : public TextureButton {
public:
    CraftingButton();
    std::string_view class_name() const override { return "CraftingButton"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // The id of the station's CraftData record.
    std::string crafting_menu_name;

    // A station that game logic has hidden opens nothing; a screen without a crafting menu is
    // logged.
    void _on_CraftingButton_pressed();

protected:
    void _ready() override;
};

}  // namespace orvik
