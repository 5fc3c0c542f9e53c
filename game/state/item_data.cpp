#include "game/state/item_data.hpp"

#include "engine/scene_tree.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

ItemData::ItemData() : Node("ItemData") { add_to_group(group); }

void ItemData::set_id(std::string id) {
    if (id == id_) return;
    id_ = std::move(id);
    if (SceneTree* t = tree()) t->touch_group(group);
}

void ItemData::set_count(int64_t count) {
    count_ = count;
    if (max_count_ > 0 && count_ > max_count_) count_ = max_count_;
}

double ItemData::max_durability() const {
    const auto stored = static_cast<double>(max_durability_);
    if (max_durability_ <= 0) return stored;
    const ItemDataContainer* items = ItemDataContainer::of(*this);
    const ItemData* upgrade = items ? items->get_item_data("ulepszenie_narzedzi") : nullptr;
    const double level = upgrade ? static_cast<double>(upgrade->count()) : 0.0;
    return stored + level * (stored * 0.2);
}

}  // namespace orvik
