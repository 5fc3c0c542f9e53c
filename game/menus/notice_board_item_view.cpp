/*
 * Keeps what the need and the reward of a notice-board order share: the parts, the amounts and the
 * item record. _ready looks the parts up once and keeps the pointers, so the picture must be set
 * after it to reach the sprite. Amounts go through _show, which each kind supplies.
 */
#include "game/menus/notice_board_item_view.hpp"

#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/notice_board_item_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"

namespace orvik {

void NoticeBoardItemView::_ready() {
    image_ = find_part<Sprite>(*this, "Image");
    count_label_ = find_part<Label>(*this, "Count");
}

void NoticeBoardItemView::set_need(int64_t need) {
    need_ = need;
    _show();
}

void NoticeBoardItemView::set_texture(std::string texture) {
    texture_ = std::move(texture);
    if (image_) image_->set_texture(texture_);
}

void NoticeBoardItemView::set_have(int64_t have) {
    have_ = have;
    _show();
}

void NoticeBoardItemView::_take_item(const NoticeBoardItemData& entry) {
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    ItemData* record = store ? store->get_item_data(entry.id) : nullptr;
    if (!record) {
        log::line(std::string(class_name()) + " " + name() + ": order entry " + entry.name() + ": no item record \"" +
                  entry.id + "\"");
        // Drops the record of an earlier entry, so item() gives null instead of the wrong item.
        item_.reset();
        return;
    }
    item_ = record->ref<ItemData>();
    set_texture(record->texture);
}

}  // namespace orvik
