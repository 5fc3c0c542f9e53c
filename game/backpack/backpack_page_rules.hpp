#pragma once

#include "game/state/item_data.hpp"

namespace orvik {

// Whether the backpack's page of `page` lists the record: records of that type, those the
// player has none of too, unless the designers hid them from the backpack. No page is of the
// type `none`.
bool listed_on_backpack_page(const ItemData& item, ItemData::ITEM_TYPE page);

}  // namespace orvik
