/*
 * Links an order entry to the item record it names, for the view that displays it.
 */
#include "game/notice_board/notice_board_entry.hpp"

#include <string>

#include "engine/log.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/widgets/item_amount_view.hpp"

namespace orvik {

void show_order_entry(ItemAmountView& view, const NoticeBoardItemData& entry) {
    const ItemDataContainer* store = ItemDataContainer::of(view);
    ItemData* record = store ? store->get_item_data(entry.id) : nullptr;
    if (!record) {
        log::node_line(view, "order entry " + entry.name() + ": no item record \"" + entry.id + "\"");
    }
    // Called with null as well, so a view used before does not keep showing its earlier item.
    view.show_record(record);
}

}  // namespace orvik
