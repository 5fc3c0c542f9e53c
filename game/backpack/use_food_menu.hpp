#pragma once

#include <cstdint>
#include <string>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

class ClassRegistry;
class Label;
class Sprite;

// How a food's energy value is written, on the slots and on the eating panel.
std::string restore_text(int64_t energy_restore);

// The backpack's eating panel: the selected food's picture and energy value, and the buttons
// that eat one or ten of it by the eating rule (game/backpack/eating_rules.hpp). Parts, by name: `Icon`,
// `RestoreLabel`, and the buttons `EatButtonX1` and `EatButtonX10`, connected in the scene to
// their handlers.
class UseFoodMenu : public Node2D {
public:
    UseFoodMenu();
    std::string_view class_name() const override { return "UseFoodMenu"; }
    static void register_class(ClassRegistry& registry);

    void set_data(ItemData& food);
    // No food selected: no picture, no energy value.
    void clear();
    ItemData* item_data() const { return item_data_.get(); }

    // Eats up to `asked` pieces of the selected food; nothing without one.
    void _eat(int64_t asked);
    void _on_EatButtonX1_pressed() { _eat(1); }
    void _on_EatButtonX10_pressed() { _eat(10); }

protected:
    void _ready() override;

private:
    void _find_parts();

    NodeRef<ItemData> item_data_;
    NodeRef<ItemData> energy_;
    bool parts_found_ = false;
    Sprite* icon_ = nullptr;
    Label* restore_label_ = nullptr;
};

}  // namespace orvik
