/*
 * Shows one need of an order and takes its items on delivery. set_item fixes the record and the
 * amount asked; the display and get_items both work from these, so what is shown is what is taken.
 */
#include "game/notice_board/notice_board_need_item.hpp"

#include <string>

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/notice_board/notice_board_entry.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/state/item_data.hpp"
#include "game/widgets/number_text.hpp"
#include "game/work/need_color.hpp"

namespace orvik {

void NoticeBoardNeedItem::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoardNeedItem>("NoticeBoardNeedItem", "ItemAmountView")
        .method("update_view", &NoticeBoardNeedItem::update_view);
}

void NoticeBoardNeedItem::_find_parts() { plate_ = find_part<Sprite>(*this, "Plate"); }

void NoticeBoardNeedItem::set_item(const NoticeBoardItemData& need) {
    show_order_entry(*this, need);
    int64_t asked = need.count;
    if (asked < 0) {
        // Taking a negative amount would hand items out through the back door.
        log::node_line(*this, "need " + need.name() + " asks " + std::to_string(asked) + " of \"" + need.id +
                                  "\"; it is taken as 0");
        asked = 0;
    }
    set_need(asked);
}

// Takes the full need without comparing it with the amount held, so the caller has to check that
// first. A need of 5 adds -5 to the record; without a record nothing happens.
void NoticeBoardNeedItem::get_items() {
    if (ItemData* record = item()) record->add(-need());
}

// Held comes before asked: 12 held of 5 asked reads "12 / 5".
void NoticeBoardNeedItem::_show_amounts() {
    if (count_label_) {
        std::string text;
        append_number(text, have());
        text += " / ";
        append_number(text, need());
        count_label_->set_text(std::move(text));
    }
    if (plate_) plate_->set_modulate(need_color(can_complete()));
}

}  // namespace orvik
