#pragma once

namespace orvik {

class ItemAmountView;
class NoticeBoardItemData;

// Shows in `view` the item record an order entry names; an entry naming an item without a
// record is logged and the view shows no item.
void show_order_entry(ItemAmountView& view, const NoticeBoardItemData& entry);

}  // namespace orvik
