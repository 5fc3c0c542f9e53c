/*
 * Fills a grid with slots for the item records of the current page and reacts to presses on them.
 * Opening, or changing the tab, empties the container, walks the tree's ItemData group and
 * instantiates a slot for each record the page rules list; a pressed slot calls back into
 * item_button_pressed. The scene parts are looked up once, on first need, and may be missing, so
 * their pointers are tested before use.
 */
#include "game/backpack/backpack.hpp"

#include <memory>

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "game/backpack/backpack_item.hpp"
#include "game/backpack/backpack_page_rules.hpp"
#include "game/backpack/item_info_card.hpp"
#include "game/backpack/use_food_menu.hpp"

namespace orvik {

namespace {

// How far below the picked slot's centre the frame sits.
constexpr double selected_frame_drop = 9.0;

}  // namespace

Backpack::Backpack() : Node2D("Backpack") {}

void Backpack::register_class(ClassRegistry& registry) {
    registry.add<Backpack>("Backpack", "Node2D")
        .setting("inventory_page", SettingType::enumeration({"none", "tools", "items", "seeds", "foods"}),
                 &Backpack::inventory_page, &Backpack::set_inventory_page)
        .setting("padding", &Backpack::padding)
        .setting("horizontal_count", &Backpack::horizontal_count, &Backpack::set_horizontal_count)
        .setting("slot_scene", SettingType::Kind::Scene, &Backpack::slot_scene)
        .method("show", &Backpack::show)
        .method("hide", &Backpack::hide)
        .method("_on_BackpackButton_pressed", &Backpack::_on_BackpackButton_pressed)
        .method("_on_CloseButton_pressed", &Backpack::_on_CloseButton_pressed)
        .method("_on_ToolButton_pressed", &Backpack::_on_ToolButton_pressed)
        .method("_on_ItemsButton_pressed", &Backpack::_on_ItemsButton_pressed)
        .method("_on_SeedsButton_pressed", &Backpack::_on_SeedsButton_pressed)
        .method("_on_FoodsButton_pressed", &Backpack::_on_FoodsButton_pressed);
}

// The range test relies on the pages lying between tools and foods in the enum. Only the field
// changes here; slots already shown stay until a page is next built.
void Backpack::set_inventory_page(ItemData::ITEM_TYPE page) {
    if (page < ItemData::ITEM_TYPE::tools || page > ItemData::ITEM_TYPE::foods) {
        log::node_line(*this,
                       "inventory_page " + std::to_string(static_cast<int>(page)) + " is no page; tools are shown");
        page = ItemData::ITEM_TYPE::tools;
    }
    inventory_page_ = page;
}

// At least 1 because _add_slot divides by it.
void Backpack::set_horizontal_count(int count) {
    if (count < 1) {
        log::node_line(*this, "horizontal_count " + std::to_string(count) + " is taken as 1");
        count = 1;
    }
    horizontal_count_ = count;
}

void Backpack::_ready() { _find_parts(); }

// The flag is set before the search, so a part missing at that moment stays null for good. Other
// methods call this too, as they may run before _ready.
void Backpack::_find_parts() {
    if (parts_found_) return;
    parts_found_ = true;
    inventory_ = find_part<CanvasItem>(*this, "Inventory");
    container_ = find_part<Node2D>(*this, "Inventory/Container");
    selected_frame_ = find_part<Node2D>(*this, "Inventory/SelectedFrame");
    food_menu_ = find_part<UseFoodMenu>(*this, "Inventory/UseFoodMenu");
    info_card_ = find_part<ItemInfoCard>(*this, "Inventory/ItemInfoCard");
    for (Tab& tab : tabs_) tab.mark = find_part<CanvasItem>(*this, tab.open_mark);
}

bool Backpack::is_open() const { return inventory_ && inventory_->visible(); }

void Backpack::show() {
    _find_parts();
    if (inventory_) inventory_->show();
    _clear_page();
    _build_page();
    _show_page_controls();
}

void Backpack::hide() {
    _find_parts();
    if (inventory_) inventory_->hide();
}

// Pressing the tab of the current page leaves the grid, the picked frame and the food as they are.
void Backpack::_switch_page(ItemData::ITEM_TYPE page) {
    _find_parts();
    if (page == inventory_page_) return;
    inventory_page_ = page;
    _clear_page();
    _build_page();
    if (food_menu_) food_menu_->clear();
    _show_page_controls();
}

void Backpack::_show_page_controls() {
    if (food_menu_) food_menu_->set_visible(inventory_page_ == ItemData::ITEM_TYPE::foods);
    for (const Tab& tab : tabs_) {
        if (tab.mark) tab.mark->set_visible(tab.page == inventory_page_);
    }
}

void Backpack::_clear_page() {
    if (selected_frame_) selected_frame_->hide();
    if (info_card_) info_card_->hide();
    if (!container_) return;
    // Removing the first child brings the next one to the front, so this runs until the container
    // is empty.
    while (Node* slot = container_->child(0)) {
        std::unique_ptr<Node> detached = container_->remove_child(*slot);
        // Without a tree the slot is destroyed right here, when `detached` goes out of scope.
        if (SceneTree* running = tree()) running->free_at_frame_end(std::move(detached));
    }
}

void Backpack::_build_page() {
    if (!container_ || !tree()) return;
    int index = 0;
    for (Node* member : tree()->nodes_in_group(ItemData::group)) {
        auto* record = dynamic_cast<ItemData*>(member);
        if (!record || !listed_on_backpack_page(*record, inventory_page_)) continue;
        // The slot scene is the same for each record, so one failure ends the build instead of
        // repeating for the rest.
        if (!_add_slot(*record, index)) return;
        // Raised only for listed records, so skipped ones leave no gaps in the grid.
        ++index;
    }
}

BackpackItem* Backpack::_add_slot(ItemData& record, int index) {
    std::unique_ptr<BackpackItem> built = slot_instancer_.instantiate(*this, slot_scene);
    if (!built) return nullptr;
    if (!record.id().empty()) built->set_name(record.id());  // scripts reach a slot by its item's id
    BackpackItem& slot = container_->add_child(std::move(built));
    slot.set_data(record);
    // Rows from the top down; every slot moves left by half a full row whatever the number of
    // slots, so a short page keeps the columns of a full one.
    const int column = index % horizontal_count_;
    const int row = index / horizontal_count_;
    // With 5 per row and a padding of 50 by 50, index 7 is column 2 of row 1: x is 100 - 125 = -25
    // and y is 50.
    slot.set_position({column * padding.x - horizontal_count_ * padding.x / 2.0, row * padding.y});
    return &slot;
}

std::vector<BackpackItem*> Backpack::slots() const {
    std::vector<BackpackItem*> found;
    if (container_) {
        for (const auto& child : container_->children()) {
            if (auto* slot = dynamic_cast<BackpackItem*>(child.get())) found.push_back(slot);
        }
    }
    return found;
}

void Backpack::item_button_pressed(ItemData& record, BackpackItem& slot) {
    _find_parts();
    if (info_card_) info_card_->show_item(record);
    if (record.type != ItemData::ITEM_TYPE::foods) return;
    if (selected_frame_) {
        // Global positions, since the slot sits under `Container` and the frame beside it, each
        // with its own parent.
        selected_frame_->set_global_position(slot.global_position() + Vec2{0.0, selected_frame_drop});
        selected_frame_->show();
    }
    if (food_menu_) food_menu_->set_data(record);
}

}  // namespace orvik
