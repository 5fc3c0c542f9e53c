/*
 * Drives one recipe row: setters store the recipe and item records, and update_view turns the
 * current stock into texts, tints and the craft action's permission. set_item_data has to come
 * first, because the later setters work from its terms and update_view does nothing without a
 * recipe. set_use_tool_data then loads the run for the chosen tool into the UseItem child. When
 * that action finishes, finish_craft settles the recipe's own costs and bonus, and the menu is
 * asked to refresh its rows. Records are held as NodeRefs and checked at use, while scene parts
 * are plain pointers found once in _ready.
 */
#include "game/crafting/craft_menu_item.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/sprite.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/craft_menu.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/number_text.hpp"
#include "game/work/hindrance_rules.hpp"
#include "game/work/need_color.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

namespace {

// The bonus label stands out while a charge is held and fades back while none is.
constexpr int kChargedOutline = 2;
constexpr int kUnchargedOutline = 1;

// The product's plate keeps the board's own colour until the recipe's limit is reached.
constexpr Color kPlainPlate{1.0, 1.0, 1.0, 1.0};

// The action's settings are ints while the run's amounts are 64-bit, so values outside the range
// stop at its ends instead of wrapping.
int to_setting(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A null record becomes an empty reference, so passing null to a setter clears what the row held
// before.
NodeRef<ItemData> handle_of(ItemData* record) { return record ? record->ref<ItemData>() : NodeRef<ItemData>(); }

}  // namespace

CraftMenuItem::CraftMenuItem() : Node2D("CraftMenuItem") {}

// Scenes connect to the handlers by these exact strings, so renaming one here breaks the
// connections that use it.
void CraftMenuItem::register_class(ClassRegistry& registry) {
    registry.add<CraftMenuItem>("CraftMenuItem", "Node2D")
        .setting("bonus_alpha", &CraftMenuItem::bonus_alpha)
        .method("update_view", &CraftMenuItem::update_view)
        .method("force_stop", &CraftMenuItem::force_stop)
        .method("_on_ChangeToolButton_pressed", &CraftMenuItem::_on_ChangeToolButton_pressed)
        .method("_on_UseItem_ukonczone", &CraftMenuItem::_on_UseItem_ukonczone);
}

// Without the root the other pointers stay null. The display code tests each part before using it,
// so a scene may leave parts out.
void CraftMenuItem::_find_stock_view(StockView& view, const char* name) {
    view.root = find_part<Node2D>(*this, name);
    if (!view.root) return;
    view.image = find_part<Sprite>(*view.root, "Image");
    view.plate = find_part<Sprite>(*view.root, "Plate");
    view.count = find_part<Label>(*view.root, "Count");
}

void CraftMenuItem::_find_parts() {
    _find_stock_view(need_, "NeedItemView");
    _find_stock_view(need_2_, "NeedItemView2");
    _find_stock_view(received_, "ReceivedItemView");
    amount_label_ = find_part<Label>(*this, "ReceivedItemView/Amount");
    bonus_label_ = find_part<Label>(*this, "ReceivedItemView/BonusLabel");
    bonus_note_ = find_part<CanvasItem>(*this, "ReceivedItemView/BonusNote");
    arrow_long_ = find_part<CanvasItem>(*this, "ArrowLong");
    arrow_short_ = find_part<CanvasItem>(*this, "ArrowShort");
    change_tool_view_ = find_part<Node2D>(*this, "ChangeToolView");
    change_tool_image_ = find_part<Sprite>(*this, "ChangeToolView/Image");
    tutorial_info_ = find_part<CanvasItem>(*this, "TutorialInfo");
    use_item_ = find_part<UseItem>(*this, "UseItem");
}

// The setters draw into the parts found here, so a setter called earlier would store its record
// but show no picture. The bonus record is fetched once, and its count is read again on each
// update.
void CraftMenuItem::_ready() {
    _find_parts();
    bonus_handle_ = fetch_item_handle(*this, item_ids::bonus_charges);
}

void CraftMenuItem::_process(double /*delta*/) {
    // Rows stay under a closed menu until it opens again; nothing of theirs shows meanwhile.
    if (!item_data_ || !is_visible_in_tree()) return;
    update_view();
}

void CraftMenuItem::set_parent_menu(CraftMenu& menu) { parent_menu_ = menu.ref<CraftMenu>(); }

void CraftMenuItem::_report_negative_amounts(const CraftItemData& recipe) const {
    const std::pair<int64_t, const char*> amounts[] = {{recipe.need_count, "need_count"},
                                                       {recipe.need_count_2, "need_count_2"},
                                                       {recipe.bonus, "bonus"},
                                                       {recipe.tool_count, "tool_count"},
                                                       {recipe.received_count, "received_count"}};
    for (const auto& [amount, setting] : amounts) {
        if (amount < 0)
            log::node_line(*this, std::string(setting) + " " + std::to_string(amount) + " is below 0; taken as 0");
    }
}

// The terms and the run are copied out of the recipe, so a later change to the record reaches the
// row only through another call.
void CraftMenuItem::set_item_data(CraftItemData& recipe) {
    item_data_ = recipe.ref<CraftItemData>();
    _report_negative_amounts(recipe);
    terms_ = craft_terms(recipe);
    // No tool is known yet, and level 1 stands for the recipe's full length until
    // set_use_tool_data puts in the real level.
    run_ = craft_work_terms(recipe, 1);
    if (tutorial_info_) tutorial_info_->set_visible(recipe.is_tutorial);
}

void CraftMenuItem::_show_image(const StockView& view, const ItemData* record) {
    if (view.image && record) view.image->set_texture(record->texture);
}

// Each inner list holds parts that are visible together, and the lists exclude one another.
// Missing parts are left out, and a list that would be empty is not added.
std::vector<std::vector<const Node*>> CraftMenuItem::shown_alternatives() const {
    std::vector<std::vector<const Node*>> alternatives;
    if (arrow_long_) alternatives.push_back({arrow_long_});
    std::vector<const Node*> second_need;
    if (arrow_short_) second_need.push_back(arrow_short_);
    if (need_2_.root) second_need.push_back(need_2_.root);
    if (!second_need.empty()) alternatives.push_back(std::move(second_need));
    return alternatives;
}

void CraftMenuItem::set_need_item_data(ItemData* record) {
    need_data_ = handle_of(record);
    _show_image(need_, record);
    update_view();
}

// The switch to the two-ingredient layout happens for a null record too, so the row still shows
// that something is needed while _has_records keeps it closed.
void CraftMenuItem::set_need_item_data_2(ItemData* record) {
    need_data_2_ = handle_of(record);
    if (need_2_.root) need_2_.root->show();
    if (arrow_long_) arrow_long_->hide();
    if (arrow_short_) arrow_short_->show();
    _show_image(need_2_, record);
    update_view();
}

void CraftMenuItem::set_received_item_data(ItemData* record) {
    received_data_ = handle_of(record);
    _show_image(received_, record);
    update_view();
}

void CraftMenuItem::set_use_tool_data(ItemData* tool) {
    tool_data_ = handle_of(tool);
    const CraftItemData* recipe = item_data_.get();
    // Without a tool or a recipe there is no run to set up, so only the stored reference changes.
    // A null tool then closes the row through _has_records.
    if (!tool || !recipe) {
        update_view();
        return;
    }
    const ItemDataContainer* store = ItemDataContainer::of(*this);
    // The tool view appears only if the item store lists at least one tool of this type.
    if (change_tool_view_ && store && !store->get_item_by_tool_type(tool->tool_type).empty()) {
        change_tool_view_->show();
        if (change_tool_image_) change_tool_image_->set_texture(tool->texture);
    }
    run_ = craft_work_terms(*recipe, tool->level);
    if (UseItem* use = use_item_) {
        // The running craft is stopped before any setting changes, so it cannot finish with one
        // tool's id and another tool's amounts. inicjalizuj comes last, once all the settings are
        // in place.
        use->force_stop();
        use->use_id = tool->id();
        use->get_id = recipe->received_id;
        use->max_progress = to_setting(run_.length);
        use->use_count = to_setting(run_.use_count);
        use->received_count = to_setting(run_.received_count);
        use->use_sound = tool->use_sound;
        use->event_type = EventType::craft;
        use->fb_event = recipe->received_id;
        use->inicjalizuj();
    }
    update_view();
}

// A tool picked later takes the same path as the first one, so the run's length and the action's
// settings are worked out afresh.
void CraftMenuItem::choosen_item(ItemData& tool) { set_use_tool_data(&tool); }

void CraftMenuItem::force_stop() {
    if (use_item_) use_item_->force_stop();
}

void CraftMenuItem::_on_ChangeToolButton_pressed() {
    CraftMenu* menu = parent_menu_.get();
    ItemData* tool = tool_data_.get();
    // The row passes itself along with its tool, so the menu knows which row the choice is for.
    if (menu && tool) menu->select_tool_menu(*this, *tool);
}

void CraftMenuItem::_on_UseItem_ukonczone() {
    ItemData* need = need_data_.get();
    ItemData* received = received_data_.get();
    // The action runs only while every record is there; a record freed meanwhile costs nothing.
    if (!item_data_ || !need || !received) return;
    // The second ingredient and the bonus record may be null here; finish_craft then skips that
    // cost or that bonus. The two records passed by reference were checked above.
    const int64_t bonus_given = finish_craft(
        terms_,
        {.need = *need, .need_2 = need_data_2_.get(), .received = *received, .bonus_charges = bonus_handle_.get()});
    if (CraftMenu* menu = parent_menu_.get()) {
        // Other rows may use the same items, so the whole menu is asked to refresh, not just this
        // row.
        menu->items_update_view();
        if (bonus_given > 0) menu->bonus_spent();
    }
    // Repeated here so that the row is up to date even when it has no menu.
    update_view();
}

// Runs every frame for a visible row, so the texts are rebuilt only when LastShown reports a
// changed value. The permission is worked out on each call.
void CraftMenuItem::update_view() {
    if (!item_data_) return;
    // A no-cost ingredient hides the needed amount, but the plate's tint still compares the stock
    // with it.
    _show_need(need_, need_data_.get(), terms_.need_count, !terms_.need_no_cost);
    if (terms_.has_second_need) _show_need(need_2_, need_data_2_.get(), terms_.need_count_2, true);
    _show_received();
    _show_bonus();
    _apply_permission();
}

void CraftMenuItem::_show_need(StockView& view, const ItemData* record, int64_t needed, bool needed_shown) {
    const int64_t held = record ? record->count() : 0;
    // Text and tint depend only on these three values, so both can be skipped together when none
    // has changed.
    if (!view.shown.changed(held, needed, needed_shown)) return;
    if (view.count) {
        std::string text;
        append_number(text, held);
        if (needed_shown) {
            text += " / ";
            append_number(text, needed);
        }
        view.count->set_text(std::move(text));
    }
    // Holding 2 of 3 passes false, and holding 3 passes true. A needed amount of 0 counts as met
    // even without a record.
    if (view.plate) view.plate->set_modulate(need_color(held >= needed));
}

void CraftMenuItem::_show_received() {
    if (amount_label_ && shown_amount_.changed(run_.received_count)) {
        std::string text = "+ ";
        append_number(text, run_.received_count);
        amount_label_->set_text(std::move(text));
    }
    const ItemData* record = received_data_.get();
    const int64_t held = record ? record->count() : 0;
    // A limit of 0 or below means no limit, so the text shows the stock alone.
    const bool limited = terms_.received_limit > 0;
    if (!received_.shown.changed(held, terms_.received_limit, limited)) return;
    if (received_.count) {
        std::string text;
        append_number(text, held);
        if (limited) {
            text += " / ";
            append_number(text, terms_.received_limit);
        }
        received_.count->set_text(std::move(text));
    }
    if (received_.plate)
        received_.plate->set_modulate(received_limit_reached(terms_, held) ? short_color : kPlainPlate);
}

void CraftMenuItem::_show_bonus() {
    if (!bonus_label_) return;
    if (shown_bonus_.changed(terms_.bonus)) {
        std::string text = "+ ";
        append_number(text, terms_.bonus);
        bonus_label_->set_text(std::move(text));
    }
    // The charge count can change while the bonus amount stays the same, so the look is set on
    // every call, outside the check that guards the text.
    const bool charged = bonus_charged(bonus_handle_.get());
    if (bonus_note_) bonus_note_->set_visible(charged && terms_.bonus > 0);
    // Only the opacity is replaced; the label keeps the tint it already has.
    Color look = bonus_label_->modulate();
    look.a = charged ? 1.0 : bonus_alpha;
    bonus_label_->set_modulate(look);
    bonus_label_->set_outline_size(charged ? kChargedOutline : kUnchargedOutline);
}

// The first ingredient and the product are dereferenced unchecked, so call this only after
// _has_records has returned true. The id views own no text, so the result is meant for immediate
// use and not for keeping.
CraftStock CraftMenuItem::_stock() const {
    const ItemData* need_2 = need_data_2_.get();
    return {.need = need_data_->count(),
            .need_2 = need_2 ? need_2->count() : 0,
            .received = received_data_->count(),
            .need_id = need_data_->id(),
            .need_id_2 = need_2 ? std::string_view(need_2->id()) : std::string_view{}};
}

bool CraftMenuItem::_has_records() const {
    // The second record counts only if the recipe names a second ingredient; a one-ingredient row
    // is complete without it.
    return need_data_ && received_data_ && tool_data_ && (!terms_.has_second_need || need_data_2_);
}

void CraftMenuItem::_apply_permission() {
    if (!use_item_) return;
    // The order matters: _has_records must be tested first, as _stock would otherwise dereference
    // an empty reference.
    const bool allowed = _has_records() && craft_allowed(terms_, _stock());
    if (use_item_->enable() != allowed) use_item_->set_enable(allowed);
    // A row without its records is the designer's fault, not something the player can mend.
    use_item_->set_owner_hindrance(_has_records() ? craft_hindrance(terms_, _stock()) : Hindrance{});
}

}  // namespace orvik
