/*
 * Shows one item record as a tile and passes it to a menu when pressed. Both ways of giving a
 * record end in the same weak handle and the same drawing step; they differ in whether the tile
 * also keeps the record alive. A press reads the handle again, since the record may have gone in
 * the meantime.
 */
#include "game/widgets/craft_menu_select_tool_item.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

CraftMenuSelectToolItem::CraftMenuSelectToolItem() : Node2D("CraftMenuSelectToolItem") {}

CraftMenuSelectToolItem::~CraftMenuSelectToolItem() = default;

void CraftMenuSelectToolItem::register_class(ClassRegistry& registry) {
    registry.add<CraftMenuSelectToolItem>("CraftMenuSelectToolItem", "Node2D")
        .method("_on_SelectButton_pressed", &CraftMenuSelectToolItem::_on_SelectButton_pressed);
}

// The caller owns the result; handing it to the owning set_item_data keeps it alive as long as the
// tile shows it.
std::unique_ptr<ItemData> CraftMenuSelectToolItem::display_record(std::string texture, int64_t count) {
    auto record = std::make_unique<ItemData>();
    record->texture = std::move(texture);
    record->set_count(count);
    return record;
}

void CraftMenuSelectToolItem::set_item_data(ItemData& record) {
    // A record given before belongs to the tile no longer once another one is shown.
    item_data_ = record.ref<ItemData>();
    // Giving the tile the record it already owns must not free it, as _show still reads it below.
    if (owned_.get() != &record) owned_.reset();
    _show(record);
}

void CraftMenuSelectToolItem::set_item_data(std::unique_ptr<ItemData> shown_only) {
    // A null pointer changes nothing: the record shown before stays.
    if (!shown_only) return;
    // This frees a record owned before, so the handle is pointed at the new one right after.
    owned_ = std::move(shown_only);
    item_data_ = owned_->ref<ItemData>();
    _show(*owned_);
}

void CraftMenuSelectToolItem::set_detail(std::string text) {
    if (auto* label = get_node_as<Label>("Detail")) label->set_text(std::move(text));
}

// A missing part is logged and the other one is still filled.
void CraftMenuSelectToolItem::_show(const ItemData& record) {
    // Looked up here rather than on entry: menus fill a tile before it joins their grid.
    if (auto* image = get_node_as<Sprite>("Image")) {
        image->set_texture(record.texture);
    } else {
        log::node_line(*this, "no part Image");
    }
    if (auto* label = get_node_as<Label>("Frame/Label")) {
        label->set_text(number_text(record.count()));
    } else {
        log::node_line(*this, "no part Frame/Label");
    }
}

void CraftMenuSelectToolItem::_on_SelectButton_pressed() {
    ToolSelectionMenu* menu = menu_parent();
    ItemData* record = item_data_.get();
    if (menu && record) menu->_selected_tool(*record);
}

}  // namespace orvik
