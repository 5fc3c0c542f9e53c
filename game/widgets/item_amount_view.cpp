/*
 * Gives the menu kinds of an item row their shared state and drawing path. Every change to an
 * amount goes through a setter into `_redraw`, which asks the kind to draw; the picture is written
 * straight to its sprite. Setters may run before the node is ready: they then only store, and
 * `_ready` applies what was stored.
 */
#include "game/widgets/item_amount_view.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

void ItemAmountView::register_class(ClassRegistry& registry) {
    registry.add<ItemAmountView>("ItemAmountView", "Node2D", false)
        .setting("need", &ItemAmountView::need, &ItemAmountView::set_need)
        .setting("texture", SettingType::Kind::Image, &ItemAmountView::texture, &ItemAmountView::set_texture)
        .setting("have", &ItemAmountView::have, &ItemAmountView::set_have);
}

void ItemAmountView::_ready() {
    image_ = find_part<Sprite>(*this, "Image");
    count_label_ = get_node_as<Label>("Count");  // not every kind has one
    _find_parts();
    if (image_) image_->set_texture(texture_);
    _redraw();
}

void ItemAmountView::set_need(int64_t need) {
    need_ = need;
    _redraw();
}

void ItemAmountView::set_texture(std::string texture) {
    texture_ = std::move(texture);
    if (image_) image_->set_texture(texture_);
}

void ItemAmountView::set_have(int64_t have) {
    have_ = have;
    _redraw();
}

void ItemAmountView::show_record(ItemData* record) {
    item_ = record ? record->ref<ItemData>() : NodeRef<ItemData>();
    set_texture(record ? record->texture : std::string());
    read_have();
}

// Also brings `have` to 0 when the record shown earlier has gone.
void ItemAmountView::read_have() {
    const ItemData* record = item();
    set_have(record ? record->count() : 0);
}

// Readiness is tested first because `changed` remembers the values as shown; asked too early, it
// would swallow the first drawing.
void ItemAmountView::_redraw() {
    if (is_ready() && shown_.changed(have_, need_)) _show_amounts();
}

void ItemAmountView::_show_gain() {
    if (!count_label_) return;
    std::string text = "+";
    append_number(text, need_);
    count_label_->set_text(std::move(text));
}

}  // namespace orvik
