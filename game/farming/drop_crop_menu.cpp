/*
 * Draws a harvest from a drop table, adds it to the player's item records and shows the amounts as
 * tiles. The drawn entries are reduced to item ids, which _drawn_amounts turns into records with
 * unit counts. That one list feeds both the granting and the tiles, so the two agree.
 */
#include "game/farming/drop_crop_menu.hpp"

#include <string_view>
#include <vector>

#include "engine/class_registry.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

DropCropMenu::DropCropMenu() : TileGridMenu("DropCropMenu") { add_to_group(group); }

void DropCropMenu::register_class(ClassRegistry& registry) {
    registry.add<DropCropMenu>("DropCropMenu", "TileGridMenu");
}

// Each call draws and grants anew, so the caller must make it once per harvest.
void DropCropMenu::show_menu(DropItemManager& drops) {
    show();
    const DropItemManager::Entries drawn = drops.get_items(this);
    std::vector<std::string_view> ids;
    for (const NodeRef<DropItemData>& unit : drawn) {
        if (const DropItemData* entry = unit.get()) ids.push_back(entry->id);
    }
    const std::vector<DrawnAmount> amounts = _drawn_amounts(ids, "the harvest gives none of it");
    // Granted before anything is shown, so a tile that cannot be built loses nothing.
    for (const DrawnAmount& amount : amounts) {
        if (ItemData* record = amount.record.get()) record->add(amount.units);
    }
    _show_amounts(amounts);
}

}  // namespace orvik
