/*
 * Keeps a reference to the selected food and one to the energy record, and lets the eat buttons
 * act on the pair. set_data and clear change the selection and its display together, while both
 * buttons end in _eat, which leaves the arithmetic to eat_food. The energy reference is fetched in
 * _ready, so a food can be shown earlier but not eaten.
 */
#include "game/backpack/use_food_menu.hpp"

#include <vector>

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/backpack/eating_rules.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

std::string restore_text(int64_t energy_restore) { return number_text(energy_restore) + " enr"; }

UseFoodMenu::UseFoodMenu() : Node2D("UseFoodMenu") {}

void UseFoodMenu::register_class(ClassRegistry& registry) {
    using Arg = MethodInfo::Arg;
    registry.add<UseFoodMenu>("UseFoodMenu", "Node2D")
        .method("clear", &UseFoodMenu::clear)
        .method("_eat", {Arg::Number},
                [](UseFoodMenu& menu, const std::vector<Variant>& args) {
                    menu._eat(args[0].as_int());
                    return Variant();
                })
        .method("_on_EatButtonX1_pressed", &UseFoodMenu::_on_EatButtonX1_pressed)
        .method("_on_EatButtonX10_pressed", &UseFoodMenu::_on_EatButtonX10_pressed);
}

void UseFoodMenu::_ready() {
    _find_parts();
    energy_ = fetch_item_handle(*this, item_ids::energy);
}

void UseFoodMenu::_find_parts() {
    if (parts_found_) return;
    parts_found_ = true;
    icon_ = find_part<Sprite>(*this, "Icon");
    restore_label_ = find_part<Label>(*this, "RestoreLabel");
}

void UseFoodMenu::set_data(ItemData& food) {
    _find_parts();
    item_data_ = food.ref<ItemData>();
    if (icon_) icon_->set_texture(food.texture);
    if (restore_label_) restore_label_->set_text(restore_text(food.energy_restore));
}

void UseFoodMenu::clear() {
    _find_parts();
    item_data_ = {};
    if (icon_) icon_->set_texture("");
    if (restore_label_) restore_label_->set_text(restore_text(0));
}

void UseFoodMenu::_eat(int64_t asked) {
    // Both references are resolved again on every tap, so a record that is gone by then ends the
    // call here.
    ItemData* food = item_data_.get();
    ItemData* energy = energy_.get();
    if (!food || !energy) return;
    // pieces_eaten would answer 0 for such a food too; testing it first is what gets the reason
    // into the log.
    if (food->energy_restore <= 0) {
        log::node_line(*this, "\"" + food->id() + "\" restores no energy and is not eaten");
        return;
    }
    // The returned count is not needed: when it is 0, as with full energy, eat_food has left both
    // records unchanged.
    eat_food(*food, *energy, asked);
}

}  // namespace orvik
