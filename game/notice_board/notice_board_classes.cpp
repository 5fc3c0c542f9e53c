/*
 * Gathers the registration of the notice board's classes, from records to menu and item views, in
 * one call. The parent classes that the records and the need view name, such as KestData and
 * OrderEntryData, are not added here and must be registered elsewhere.
 */
#include "game/notice_board/notice_board_classes.hpp"

#include "game/notice_board/notice_board.hpp"
#include "game/notice_board/notice_board_activator.hpp"
#include "game/notice_board/notice_board_data.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/notice_board/notice_board_need_item.hpp"
#include "game/notice_board/notice_board_page.hpp"
#include "game/notice_board/notice_board_reward_item.hpp"

namespace orvik {

void register_notice_board_classes(ClassRegistry& registry) {
    NoticeBoardData::register_class(registry);
    NoticeBoardItemData::register_class(registry);
    NoticeBoardActivator::register_class(registry);
    NoticeBoard::register_class(registry);
    NoticeBoardPage::register_class(registry);
    NoticeBoardNeedItem::register_class(registry);
    NoticeBoardRewardItem::register_class(registry);
}

}  // namespace orvik
