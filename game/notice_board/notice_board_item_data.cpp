/*
 * Registers an order's need or reward entry; a scene that leaves out price_tier keeps its default
 * of -1.
 */
#include "game/notice_board/notice_board_item_data.hpp"

#include "engine/class_registry.hpp"

namespace orvik {

void NoticeBoardItemData::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoardItemData>("NoticeBoardItemData", "OrderEntryData")
        .setting("price_tier", &NoticeBoardItemData::price_tier);
}

}  // namespace orvik
