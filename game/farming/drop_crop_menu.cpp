#include "game/farming/drop_crop_menu.hpp"

#include <string_view>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/rules/drop_tally.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"

namespace orvik {

DropCropMenu::DropCropMenu() : TileGridMenu("DropCropMenu") { add_to_group(group); }

void DropCropMenu::register_class(ClassRegistry& registry) { registry.add<DropCropMenu>("DropCropMenu", "TileGridMenu"); }

void DropCropMenu::show_menu(int /*item_type*/, DropItemManager& drops) {
    _clear_tiles();
    show();
    std::vector<DropItemData*> drawn;
    std::vector<std::string_view> ids;
    for (const NodeRef<DropItemData>& unit : drops.get_items()) {
        if (DropItemData* entry = unit.get()) {
            drawn.push_back(entry);
            ids.push_back(entry->id);
        }
    }
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    for (const DropTally& tally : tally_drops(ids)) {
        const DropItemData& entry = *drawn[tally.first];
        ItemData* record = entry.item_data_handle();
        if (!record && store) record = store->get_item_data(entry.id);
        if (!record) {
            log::line("DropCropMenu " + name() + ": no item record \"" + entry.id + "\"; the harvest gives none of it");
            continue;
        }
        // Granted before anything is shown, so a tile that cannot be built loses nothing.
        record->add(tally.count);
        if (CraftMenuSelectToolItem* tile = _add_tile()) {
            tile->set_item_data(CraftMenuSelectToolItem::display_record(record->texture, tally.count));
        }
    }
    _arrange_tiles();
}

}  // namespace orvik
