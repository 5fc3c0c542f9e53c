#include "game/actions/put_item.hpp"

#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "game/actions/scene_part.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/item_counter.hpp"

namespace orvik {

PutItem::PutItem() : TextureButton("PutItem") {}

void PutItem::_ready() {
    auto* image = find_part<Sprite>(*this, "Image");
    if (auto* counter = find_part<ItemCounter>(*this, "Counter")) counter_ = counter->ref<ItemCounter>();
    if (auto* label = find_part<Label>(*this, "Need/Label")) need_label_ = label->ref<Label>();
    pressed.connect(*this, [this] { _on_PutGallon_pressed(); });

    const ItemDataContainer* store = ItemDataContainer::of(*this);
    ItemData* record = store ? store->get_item_data(id_) : nullptr;
    if (!record) {
        log::line("PutItem: no item record \"" + id_ + "\" for " + path());
        return;
    }
    item_data_handle_ = record->ref<ItemData>();
    if (image) image->set_texture(record->texture());
}

void PutItem::_on_PutGallon_pressed() {
    ItemData* record = item_data_handle_.get();
    if (!is_visible_in_tree() || !record) return;
    if (record->count() <= 0 || count_ >= need_) return;
    record->set_count(record->count() - 1);
    ++count_;
    if (count_ >= need_) {
        hide();
        complete_ = true;
    }
}

void PutItem::_process(double /*delta*/) {
    const ItemData* record = item_data_handle_.get();
    if (!record) return;
    if (ItemCounter* counter = counter_.get()) counter->set_count(record->count());
    if (Label* label = need_label_.get(); label && shown_need_ != std::pair{count_, need_}) {
        shown_need_ = std::pair{count_, need_};
        label->set_text(std::to_string(count_) + "/" + std::to_string(need_));
    }
}

}  // namespace orvik
