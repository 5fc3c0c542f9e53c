#include "game/backpack/backpack_item.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/backpack/backpack.hpp"
#include "game/backpack/item_text_rules.hpp"
#include "game/backpack/use_food_menu.hpp"
#include "game/state/count_math.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

BackpackItem::BackpackItem() : Node2D("BackpackItem") {}

void BackpackItem::register_class(ClassRegistry& registry) {
    registry.add<BackpackItem>("BackpackItem", "Node2D")
        .method("_on_ButtonFrame_pressed", &BackpackItem::_on_ButtonFrame_pressed);
}

void BackpackItem::_find_parts() {
    // Looked up on first need rather than on entry: the backpack may fill a slot before it
    // joins the grid.
    if (parts_found_) return;
    parts_found_ = true;
    icon_ = find_part<Sprite>(*this, "Icon");
    name_label_ = find_part<Label>(*this, "Name");
    count_label_ = find_part<Label>(*this, "Info/CountLabel");
    durability_ = find_part<Node2D>(*this, "Info/Durability");
    durability_fill_ = find_part<Sprite>(*this, "Info/Durability/Fill");
    restore_label_ = find_part<Label>(*this, "RestoreLabel");
}

void BackpackItem::set_data(ItemData& record) {
    _find_parts();
    item_data_ = record.ref<ItemData>();
    upgrade_ = find_item_handle(*this, item_ids::tool_upgrade);
    shown_count_ = {};
    shown_restore_ = {};
    shown_durability_ = {};
    set_icon(record.texture);
    if (name_label_) name_label_->set_text(item_name_key(record.id()));
    // Only a food has an energy value and only a tool a bar; the frame below shows a tool's.
    if (restore_label_) restore_label_->set_visible(record.type == ItemData::ITEM_TYPE::foods);
    if (durability_) durability_->hide();
    _refresh();
}

void BackpackItem::set_icon(const std::string& image) {
    _find_parts();
    if (icon_) icon_->set_texture(image);
}

void BackpackItem::set_count(int64_t count) {
    _find_parts();
    if (count_label_ && shown_count_.changed(count)) count_label_->set_text(number_text(count));
}

void BackpackItem::set_durability(int64_t durability, int64_t max) {
    _find_parts();
    if (!durability_ || !durability_fill_ || !shown_durability_.changed(durability, max)) return;
    durability_->set_visible(max > 0);
    durability_fill_->set_visible(max > 0 && durability > 0);
    if (max <= 0 || durability <= 0) return;
    if (Helper* helper = Helper::of(*this)) {
        helper->status_bar_scale(*durability_fill_, static_cast<double>(durability), static_cast<double>(max), true);
    }
}

void BackpackItem::_process(double /*delta*/) {
    // A closed backpack keeps its slots until it opens again; nobody sees them meanwhile.
    if (is_visible_in_tree()) _refresh();
}

void BackpackItem::_refresh() {
    const ItemData* record = item_data_.get();
    if (!record) return;
    set_count(record->count());
    if (record->type == ItemData::ITEM_TYPE::foods && restore_label_ &&
        shown_restore_.changed(record->energy_restore)) {
        restore_label_->set_text(restore_text(record->energy_restore));
    }
    if (record->type == ItemData::ITEM_TYPE::tools) {
        // A tool the player holds none of shows the empty track, not the durability a new piece
        // will come with.
        const int64_t durability = record->count() > 0 ? record->durability : 0;
        const double max = record->upgraded_max_durability(tool_upgrade_level(upgrade_.get()));
        set_durability(durability, count_math::from_real(max));
    }
}

void BackpackItem::_on_ButtonFrame_pressed() {
    ItemData* record = item_data_.get();
    if (!record) return;
    for (Node* above = parent(); above; above = above->parent()) {
        if (auto* backpack = dynamic_cast<Backpack*>(above)) {
            backpack->item_button_pressed(*record, *this);
            return;
        }
    }
    log::node_line(*this, "in no backpack");
}

}  // namespace orvik
