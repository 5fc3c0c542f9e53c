/*
 * Page membership comes from the record's type and hide flag; its count plays no part.
 */
#include "game/backpack/backpack_page_rules.hpp"

namespace orvik {

bool listed_on_backpack_page(const ItemData& item, ItemData::ITEM_TYPE page) {
    return page != ItemData::ITEM_TYPE::none && item.type == page && !item.hide_in_bacpack;
}

}  // namespace orvik
