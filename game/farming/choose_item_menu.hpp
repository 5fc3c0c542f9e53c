#pragma once

#include "engine/node_ref.hpp"
#include "game/farming/seed_offer_rules.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

class ClassRegistry;
class Grzadka;

// The seed picker: one per play screen, found by its group. A bed opens it with what it takes,
// the player taps a tile, and the chosen item goes to the bed that opened it.
class ChooseItemMenu : public TileGridMenu {
public:
    static constexpr const char* group = "choose_item_menu";

    // Joins its group itself.
    ChooseItemMenu();
    std::string_view class_name() const override { return "ChooseItemMenu"; }
    static void register_class(ClassRegistry& registry);

    // Lists every item record the offer takes (seed_offer_rules.hpp), in the order of the item
    // group, each tile showing the record, its count now and, under it, how long the bed that
    // opened the picker would take to ripen it.
    void show_menu(const SeedOffer& offer);
    // An item of which the player has none is not taken and the picker stays open; otherwise
    // it goes to the bed, and the picker closes.
    void _selected_tool(ItemData& item) override;

    Grzadka* menu_parent() const { return menu_parent_.get(); }
    void set_menu_parent(Grzadka& bed);

private:
    NodeRef<Grzadka> menu_parent_;
};

}  // namespace orvik
