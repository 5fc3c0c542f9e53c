/*
 * Wires the frame's three buttons in _ready and keeps the sound switch in step with the manager's
 * flag. A press on either sound button goes through _set_sound, which stores the new value and
 * redraws the pair; the frame holds no copy of the state. Buttons that are not found are skipped.
 */
#include "game/start_frame/ramka_startowa.hpp"

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/scene_part.hpp"
#include "game/state/manager.hpp"

namespace orvik {

RamkaStartowa::RamkaStartowa() : Node2D("RamkaStartowa") {}

void RamkaStartowa::register_class(ClassRegistry& registry) {
    registry.add<RamkaStartowa>("RamkaStartowa", "Node2D")
        .method("_on_Graj_pressed", &RamkaStartowa::_on_Graj_pressed)
        .method("_on_SoundOn_pressed", &RamkaStartowa::_on_SoundOn_pressed)
        .method("_on_SoundOff_pressed", &RamkaStartowa::_on_SoundOff_pressed);
}

void RamkaStartowa::_ready() {
    if (auto* play = find_part<BaseButton>(*this, "Graj")) play->pressed.connect(*this, [this] { _on_Graj_pressed(); });
    if (auto* on = find_part<BaseButton>(*this, "SoundOn"))
        on->pressed.connect(*this, [this] { _on_SoundOn_pressed(); });
    if (auto* off = find_part<BaseButton>(*this, "SoundOff"))
        off->pressed.connect(*this, [this] { _on_SoundOff_pressed(); });
    _show_switch(Manager::sounds_on(*this));
}

void RamkaStartowa::_on_Graj_pressed() { hide(); }

void RamkaStartowa::_on_SoundOn_pressed() { _set_sound(false); }

void RamkaStartowa::_on_SoundOff_pressed() { _set_sound(true); }

// The flag is read back instead of showing the requested value, so without a manager the switch
// does not claim a change that was not stored. With one, pressing SoundOn stores false, hides
// SoundOn and shows SoundOff.
void RamkaStartowa::_set_sound(bool on) {
    if (Manager* manager = Manager::of(*this)) manager->sound_enabled = on;
    _show_switch(Manager::sounds_on(*this));
}

void RamkaStartowa::_show_switch(bool on) const {
    if (auto* button = get_node_as<CanvasItem>("SoundOn")) button->set_visible(on);
    if (auto* button = get_node_as<CanvasItem>("SoundOff")) button->set_visible(!on);
}

}  // namespace orvik
