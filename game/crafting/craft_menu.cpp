/*
 * Shows one station's recipes a page at a time and connects the rows, the tool chooser and the
 * item records. Opening the menu or turning a page closes the chooser, rebuilds the rows from the
 * recipe nodes and sets the arrows. Choosing a tool takes two calls: select_tool_menu remembers
 * the waiting row, and choosen_item later hands it the tool. The parts are looked up once in
 * _ready and may be absent, so they are tested before use.
 */
#include "game/crafting/craft_menu.hpp"

#include <memory>

#include "engine/audio_player.hpp"
#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/craft_menu_item.hpp"
#include "game/crafting/craft_menu_select_tool.hpp"
#include "game/crafting/crafting_rules.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/one_time_hint.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

CraftMenu::CraftMenu() : Node2D("CraftMenu") { add_to_group(group); }

void CraftMenu::register_class(ClassRegistry& registry) {
    using Arg = MethodInfo::Arg;
    registry.add<CraftMenu>("CraftMenu", "Node2D")
        .setting("rows_count", &CraftMenu::rows_count, &CraftMenu::set_rows_count)
        .setting("rows_padding", &CraftMenu::rows_padding)
        .setting("replace_tool_sound", SettingType::Kind::Sound, &CraftMenu::replace_tool_sound)
        .setting("row_scene", SettingType::Kind::Scene, &CraftMenu::row_scene)
        .method("show_craft", {Arg::Text},
                [](CraftMenu& menu, const std::vector<Variant>& args) {
                    menu.show_craft(args[0].as_text());
                    return Variant();
                })
        .method("show_menu", &CraftMenu::show_menu)
        .method("items_update_view", &CraftMenu::items_update_view)
        .method("_on_CloseButton_pressed", &CraftMenu::_on_CloseButton_pressed)
        .method("_on_PreviousButton_pressed", &CraftMenu::_on_PreviousButton_pressed)
        .method("_on_NextButton_pressed", &CraftMenu::_on_NextButton_pressed);
}

CraftMenu* CraftMenu::of(const Node& node) {
    SceneTree* tree = node.tree();
    // Only the first node of the group is looked at; if it is of another type, the result is null.
    return tree ? dynamic_cast<CraftMenu*>(tree->first_in_group(group)) : nullptr;
}

void CraftMenu::set_rows_count(int count) {
    // This is the page size given to the paging rules, so it must not fall below 1; 0 and -3 both
    // become 1.
    if (count < 1) {
        log::node_line(*this, "rows_count " + std::to_string(count) + " is taken as 1");
        count = 1;
    }
    rows_count_ = count;
}

void CraftMenu::_find_parts() {
    page_label_ = find_part<Label>(*this, "PageLabel");
    previous_button_ = find_part<BaseButton>(*this, "PreviousButton");
    next_button_ = find_part<BaseButton>(*this, "NextButton");
    item_view_ = find_part<Node2D>(*this, "ItemView");
    chooser_ = find_part<CraftMenuSelectTool>(*this, "SelectToolMenu");
    replace_sound_player_ = find_part<AudioPlayer>(*this, "ReplaceToolSound");
    bonus_hint_ = find_part<OneTimeHint>(*this, "BonusHint");
}

void CraftMenu::_ready() {
    _find_parts();
    // The chooser needs the menu to give its answer through choosen_item.
    if (chooser_) chooser_->set_craft_menu(*this);
}

void CraftMenu::show_craft(const std::string& station_id) {
    DataManager* data = DataManager::of(*this);
    CraftData* station = data ? Catalogue::of(*data).find<CraftData>(station_id) : nullptr;
    if (!station) {
        log::node_line(*this, "no craft record \"" + station_id + "\"");
        return;
    }
    craft_id_ = station_id;
    craft_data_ = station->ref<CraftData>();
    show_menu();
}

void CraftMenu::show_menu() {
    if (!craft_data_) {
        log::node_line(*this, "no station to show");
        return;
    }
    // Closed before the rows are rebuilt, so no row about to be released is still waiting for a
    // tool.
    _close_chooser();
    page_ = 0;
    _show_page_number();
    _build_page();
    _set_arrows();
    show();
    items_update_view();
}

void CraftMenu::items_update_view() {
    for (CraftMenuItem* row : rows()) row->update_view();
}

// The list is collected afresh on each call and the rows belong to item_view_. Don't keep these
// pointers across a page build, which releases the rows.
std::vector<CraftMenuItem*> CraftMenu::rows() const {
    std::vector<CraftMenuItem*> found;
    if (!item_view_) return found;
    for (const auto& child : item_view_->children()) {
        if (auto* row = dynamic_cast<CraftMenuItem*>(child.get())) found.push_back(row);
    }
    return found;
}

std::vector<CraftItemData*> CraftMenu::_recipes() const {
    // Only the recipes count: a designer's note or folder node under a station takes no row.
    std::vector<CraftItemData*> recipes;
    if (const CraftData* station = craft_data_.get()) {
        for (const auto& child : station->children()) {
            if (auto* recipe = dynamic_cast<CraftItemData*>(child.get())) recipes.push_back(recipe);
        }
    }
    return recipes;
}

void CraftMenu::_on_PreviousButton_pressed() {
    // Tested here too, since the handler is a registered method and can be called while its arrow
    // is hidden.
    if (has_previous_craft_page(page_)) _turn_page(-1);
}

void CraftMenu::_on_NextButton_pressed() {
    if (has_next_craft_page(page_, rows_count_, static_cast<int>(_recipes().size()))) _turn_page(1);
}

void CraftMenu::_turn_page(int step) {
    _close_chooser();
    page_ += step;
    _show_page_number();
    _build_page();
    _set_arrows();
}

void CraftMenu::_build_page() {
    if (!item_view_) return;
    // Crafts are stopped while the rows still exist; after the release there would be no row left
    // to tell.
    for (CraftMenuItem* row : rows()) row->force_stop();
    release_children(*item_view_);
    const std::vector<CraftItemData*> recipes = _recipes();
    const CraftPage shown = craft_page(page_, rows_count_, static_cast<int>(recipes.size()));
    // The end is exclusive: with first 8 and end 10, i takes 8 and 9, and i - shown.first gives
    // places 0 and 1 on the page.
    for (int i = shown.first; i < shown.end; ++i) {
        CraftMenuItem* row = _add_row(recipes[static_cast<size_t>(i)]->name());
        // The remaining recipes would use the same row_scene, so the page ends at the first row
        // that cannot be made.
        if (!row) return;
        row->set_position({0.0, static_cast<double>(craft_row_y(i - shown.first, shown.rows(), rows_padding))});
        _configure_row(*row, *recipes[static_cast<size_t>(i)]);
    }
}

CraftMenuItem* CraftMenu::_add_row(const std::string& row_name) {
    std::unique_ptr<CraftMenuItem> row = row_instancer_.instantiate(*this, row_scene);
    if (!row) return nullptr;
    row->set_name(row_name);  // scripts reach a row by its recipe's name
    // In the container first: the row's action reads its records only once it is in the game.
    return &item_view_->add_child(std::move(row));
}

ItemData* CraftMenu::_record(const CraftItemData& recipe, const std::string& id) const {
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    ItemData* record = store ? store->get_item_data(id) : nullptr;
    // A missing store ends here as well. The null is passed on to the row, which is still shown,
    // so the row's setters must accept it.
    if (!record) log::node_line(*this, "recipe " + recipe.name() + ": no item record \"" + id + "\"");
    return record;
}

void CraftMenu::_configure_row(CraftMenuItem& row, CraftItemData& recipe) {
    row.set_parent_menu(*this);
    row.set_item_data(recipe);
    row.set_need_item_data(_record(recipe, recipe.need_id));
    row.set_received_item_data(_record(recipe, recipe.received_id));
    row.set_use_tool_data(_record(recipe, recipe.tool_id));
    // The second ingredient is optional: an empty id skips the lookup and so writes no line to the
    // log. The other three ids are looked up for each recipe.
    if (!recipe.need_id_2.empty()) row.set_need_item_data_2(_record(recipe, recipe.need_id_2));
}

void CraftMenu::_set_arrows() {
    // Counted again on each call. Run this after page_ has changed, as both arrows depend on it.
    const int recipe_count = static_cast<int>(_recipes().size());
    if (previous_button_) previous_button_->set_visible(has_previous_craft_page(page_));
    if (next_button_) next_button_->set_visible(has_next_craft_page(page_, rows_count_, recipe_count));
}

void CraftMenu::_show_page_number() {
    // Pages count from 0 inside and from 1 on the label, so page_ 2 reads 3. The value is widened
    // before the addition.
    if (page_label_) page_label_->set_text(number_text(int64_t{page_} + 1));
}

void CraftMenu::select_tool_menu(CraftMenuItem& row, ItemData& tool) {
    if (!chooser_) return;
    // Remembered before the chooser opens, so that an answer finds its row.
    selected_tool_item_ = row.ref<CraftMenuItem>();
    chooser_->show_items(tool);
}

void CraftMenu::choosen_item(ItemData& tool) {
    CraftMenuItem* row = selected_tool_item_.get();
    // Cleared before the row is called, so one request takes one answer; a second answer finds no
    // row and does nothing.
    selected_tool_item_.reset();
    if (!row) return;
    row->choosen_item(tool);
    // The row already has its new tool here; these tests decide only whether the sound plays.
    if (replace_tool_sound.empty() || !replace_sound_player_ || !Manager::sounds_on(*this)) return;
    replace_sound_player_->stream = replace_tool_sound;
    replace_sound_player_->play();
}

void CraftMenu::_close_chooser() {
    // The waiting row is forgotten first, so an answer that still comes while the chooser closes
    // is dropped. The chooser's handler is called whether or not it is open.
    selected_tool_item_.reset();
    if (chooser_) chooser_->_on_CloseButton_pressed();
}

void CraftMenu::bonus_spent() {
    if (bonus_hint_) bonus_hint_->offer();
}

void CraftMenu::_on_CloseButton_pressed() {
    _close_chooser();
    if (bonus_hint_) bonus_hint_->hide();
    hide();
    // Rows are found by type under item_view_, not by what is visible, so hiding the menu first
    // leaves none out.
    for (CraftMenuItem* row : rows()) row->force_stop();
}

}  // namespace orvik
