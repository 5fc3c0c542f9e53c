/*
 * Fills a tile grid with the item records a garden bed accepts and hands the tapped one to that
 * bed. The bed names itself through set_menu_parent before it calls show_menu, because the
 * ripening times on the tiles come from that bed and so does the place where the choice goes. The
 * bed is held through a NodeRef, and each use tests it for null first.
 */
#include "game/farming/choose_item_menu.hpp"

#include <vector>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/farming/ripening_rules.hpp"
#include "game/farming/seed_offer_rules.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"

namespace orvik {

ChooseItemMenu::ChooseItemMenu() : TileGridMenu("ChooseItemMenu") { add_to_group(group); }

void ChooseItemMenu::register_class(ClassRegistry& registry) {
    using Arg = MethodInfo::Arg;
    registry
        .add<ChooseItemMenu>("ChooseItemMenu", "TileGridMenu")
        // The item type and the seed type by their numbers, as the enumerations of ItemData count them.
        .method("show_menu", {Arg::Number, Arg::Number, Arg::Bool},
                [](ChooseItemMenu& menu, const std::vector<Variant>& args) {
                    menu.show_menu({.item_type = static_cast<ItemData::ITEM_TYPE>(args[0].as_int()),
                                    .seed_type = static_cast<ItemData::SEED_TYPE>(args[1].as_int()),
                                    .suszarnia = args[2].as_bool()});
                    return Variant();
                });
}

void ChooseItemMenu::set_menu_parent(Grzadka& bed) { menu_parent_ = bed.ref<Grzadka>(); }

void ChooseItemMenu::show_menu(const SeedOffer& offer) {
    _clear_tiles();
    show();
    // Without a scene tree there is no item group to walk, so the picker stays shown but empty.
    if (!tree()) return;
    std::vector<ItemData*> offered;
    for (Node* member : tree()->nodes_in_group(ItemData::group)) {
        auto* record = dynamic_cast<ItemData*>(member);
        if (record && offered_in_seed_picker(*record, offer)) offered.push_back(record);
    }
    const Grzadka* bed = menu_parent_.get();
    for (ItemData* record : offered) {
        CraftMenuSelectToolItem* tile = _add_tile();
        if (!tile) continue;
        tile->set_item_data(*record);
        // The plant the bed would grow from it, so the player can weigh a seed's wait.
        if (const PlantData* plant = bed ? bed->_get_plant_data(record->id()) : nullptr) {
            // Progress 0.0 gives the whole wait from planting. A record that no PlantData names as
            // its need_seed gets no such text, nor does any tile when no bed is set.
            tile->set_detail(ripening_time_text(0.0, plant->speed, DaneRosliny::grow_interval));
        }
    }
    _arrange_tiles();
}

void ChooseItemMenu::_selected_tool(ItemData& item) {
    if (item.count() <= 0) return;
    // If the bed is gone by now, nothing is planted or taken and the picker just closes.
    if (Grzadka* bed = menu_parent_.get()) bed->_selected_item(item);
    hide();
    _clear_tiles();
}

}  // namespace orvik
