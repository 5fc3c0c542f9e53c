#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// The start frame that greets the player at the start of play and is the options panel: `Graj`
// hides it (the options button shows it again), and the sound switch is the pair of buttons
// `SoundOn` (shown while sounds are on; pressing it silences the game) and `SoundOff`.
class RamkaStartowa : public Node2D {
public:
    RamkaStartowa();
    std::string_view class_name() const override { return "RamkaStartowa"; }
    static void register_class(ClassRegistry& registry);

    void _on_Graj_pressed();
    void _on_SoundOn_pressed();
    void _on_SoundOff_pressed();

protected:
    // The switch shows the manager's flag, which every run starts with sounds on.
    void _ready() override;

private:
    void _set_sound(bool on);
    void _show_switch(bool on) const;
};

}  // namespace orvik
