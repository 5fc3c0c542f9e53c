/*
 * Hands one registry to the static register_class of each menu component in turn, so that scene
 * files can name these components. The function makes no component and keeps nothing; what is
 * known about a class, such as its name and its settings, is written by the class itself. A new
 * component therefore needs two things here, its header among the includes and its own line in the
 * function, or this function leaves it out.
 */
#include "game/menus/menus_classes.hpp"

#include "game/menus/backpack.hpp"
#include "game/menus/backpack_item.hpp"
#include "game/menus/craft_menu.hpp"
#include "game/menus/craft_menu_item.hpp"
#include "game/menus/craft_menu_select_tool.hpp"
#include "game/menus/crafting_button.hpp"
#include "game/menus/drop_item_menu.hpp"
#include "game/menus/get_drop.hpp"
#include "game/menus/mission_activator.hpp"
#include "game/menus/mission_menu.hpp"
#include "game/menus/mission_menu_items.hpp"
#include "game/menus/notice_board.hpp"
#include "game/menus/notice_board_activator.hpp"
#include "game/menus/notice_board_need_item.hpp"
#include "game/menus/notice_board_page.hpp"
#include "game/menus/notice_board_reward_item.hpp"
#include "game/menus/purchase_menu.hpp"
#include "game/menus/purchase_pack.hpp"
#include "game/menus/stage_director.hpp"
#include "game/menus/success_purchase_popup.hpp"
#include "game/menus/surprise_button.hpp"
#include "game/menus/use_food_menu.hpp"

namespace orvik {

void register_menus_classes(ClassRegistry& registry) {
    DropItemMenu::register_class(registry);
    GetDrop::register_class(registry);
    SurpriseButton::register_class(registry);
    Backpack::register_class(registry);
    BackpackItem::register_class(registry);
    UseFoodMenu::register_class(registry);
    CraftMenu::register_class(registry);
    CraftMenuItem::register_class(registry);
    CraftMenuSelectTool::register_class(registry);
    CraftingButton::register_class(registry);
    NoticeBoardActivator::register_class(registry);
    NoticeBoard::register_class(registry);
    NoticeBoardPage::register_class(registry);
    NoticeBoardNeedItem::register_class(registry);
    NoticeBoardRewardItem::register_class(registry);
    PurchaseMenu::register_class(registry);
    PurchasePack::register_class(registry);
    // This class has no header of its own in the list above; its declaration comes in through one
    // of the others.
    PurchasePackItem::register_class(registry);
    SuccessPurchasePopup::register_class(registry);
    MissionActivator::register_class(registry);
    MissionMenu::register_class(registry);
    // Needs and rewards are separate classes, so each has its own line.
    MissionMenuNeedItem::register_class(registry);
    MissionMenuRewardItem::register_class(registry);
    StageDirectorToggle::register_class(registry);
}

}  // namespace orvik
