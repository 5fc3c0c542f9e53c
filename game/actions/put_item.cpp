/*
 * Takes pieces of one item out of the player's record, one per tap, until the deposit holds as
 * many as it needs. _ready ties the node to the record, _on_PutGallon_pressed moves the pieces,
 * and _process shows the progress. The complete flag set by the last piece is what CompleteGroup
 * reads.
 */
#include "game/actions/put_item.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "game/actions/scene_part.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/item_counter.hpp"

namespace orvik {

PutItem::PutItem() : TextureButton("PutItem") {}

void PutItem::register_class(ClassRegistry& registry) {
    // The settings bind straight to the fields, so no code runs when one is written; _process
    // notices a new count or need by comparing.
    registry.add<PutItem>("PutItem", "TextureButton")
        .setting("id", &PutItem::id)
        .setting("count", &PutItem::count)
        .setting("need", &PutItem::need)
        .setting("complete", &PutItem::complete)
        .method("_on_PutGallon_pressed", &PutItem::_on_PutGallon_pressed);
}

void PutItem::_ready() {
    auto* image = find_part<Sprite>(*this, "Image");
    if (auto* counter = find_part<ItemCounter>(*this, "Counter")) counter_ = counter->ref<ItemCounter>();
    if (auto* label = find_part<Label>(*this, "Need/Label")) need_label_ = label->ref<Label>();
    pressed.connect(*this, [this] { _on_PutGallon_pressed(); });

    const ItemDataContainer* store = ItemDataContainer::of(*this);
    ItemData* record = store ? store->get_item_data(id) : nullptr;
    if (!record) {
        log::line("PutItem: no item record \"" + id + "\" for " + path());
        // Without a record the deposit stays inert, as taps and frames both return early.
        return;
    }
    item_data_handle_ = record->ref<ItemData>();
    if (image) image->set_texture(record->texture);
}

void PutItem::_on_PutGallon_pressed() {
    ItemData* record = item_data_handle_.get();
    if (!is_visible_in_tree() || !record) return;
    if (record->count() <= 0 || count >= need) return;
    record->set_count(record->count() - 1);
    ++count;
    // With need 3, the third piece hides the deposit and completes it.
    if (count >= need) {
        hide();
        complete = true;
    }
}

void PutItem::_process(double /*delta*/) {
    const ItemData* record = item_data_handle_.get();
    if (!record) return;
    // The counter shows the player's stock, while the label shows the deposit's own progress, such
    // as 2/5.
    if (ItemCounter* counter = counter_.get()) counter->set_count(record->count());
    if (Label* label = need_label_.get(); label && shown_need_ != std::pair{count, need}) {
        shown_need_ = std::pair{count, need};
        label->set_text(std::to_string(count) + "/" + std::to_string(need));
    }
}

}  // namespace orvik
