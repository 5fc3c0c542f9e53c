/*
 * Passes one registry to the widget classes in turn, and each class adds its own entry to it.
 * TileGridMenu, for example, enters its name, its base Node2D, its settings and the close handler
 * that a scene connects to.
 */
#include "game/widgets/widgets_classes.hpp"

#include "game/widgets/amount_label.hpp"
#include "game/widgets/arrange_items.hpp"
#include "game/widgets/coins_label.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"
#include "game/widgets/energy_label.hpp"
#include "game/widgets/held_items_row.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/item_amount_view.hpp"
#include "game/widgets/item_counter.hpp"
#include "game/widgets/one_time_hint.hpp"
#include "game/widgets/play_if_visible.hpp"
#include "game/widgets/position_manager.hpp"
#include "game/widgets/show_hide_if_have.hpp"
#include "game/widgets/show_if_test.hpp"
#include "game/widgets/show_item_count.hpp"
#include "game/widgets/show_rand_item.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

// What a class offers to scenes is written in its own register_class, so a changed setting needs
// no edit here; a new widget class needs its include and its call.
void register_widgets_classes(ClassRegistry& registry) {
    AmountLabel::register_class(registry);
    CoinsLabel::register_class(registry);
    EnergyLabel::register_class(registry);
    HeldItemsRow::register_class(registry);
    ShowItemCount::register_class(registry);
    ShowHideIfHave::register_class(registry);
    ItemCounter::register_class(registry);
    ShowRandItem::register_class(registry);
    PlayIfVisible::register_class(registry);
    ShowIfTest::register_class(registry);
    Helper::register_class(registry);
    ArrangeItems::register_class(registry);
    PositionManager::register_class(registry);
    CraftMenuSelectToolItem::register_class(registry);
    TileGridMenu::register_class(registry);
    ItemAmountView::register_class(registry);
    OneTimeHint::register_class(registry);
}

}  // namespace orvik
