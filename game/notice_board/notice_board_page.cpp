/*
 * Draws one order set from a pool, builds a view for each need and reward, and trades the needs
 * for the rewards when the button is pressed. Init does the whole setup: it clears the old order,
 * chooses a set, sorts its entries into the two maps, builds the views from them and stores the
 * index. The containers hold the views, and need_views and reward_views look them up afresh, so no
 * second list has to be kept in step. Set_index_ and the need views' counts together decide
 * whether the fulfil control is on.
 */
#include "game/notice_board/notice_board_page.hpp"

#include <string>

#include "engine/base_button.hpp"
#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/variant.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/notice_board/notice_board_data.hpp"
#include "game/notice_board/notice_board_item_data.hpp"
#include "game/notice_board/notice_board_need_item.hpp"
#include "game/notice_board/notice_board_reward_item.hpp"
#include "game/state/data_manager.hpp"
#include "game/widgets/helper.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/tile_grid_menu.hpp"

namespace orvik {

namespace {

// Collects the direct children that are a T, in child order, and skips children of other types.
// The container still owns them, so the pointers last only until its children are released. A null
// container gives an empty list.
template <class T>
std::vector<T*> views_in(const Node2D* container) {
    std::vector<T*> found;
    if (!container) return found;
    for (const auto& child : container->children()) {
        if (auto* view = dynamic_cast<T*>(child.get())) found.push_back(view);
    }
    return found;
}

}  // namespace

void NoticeBoardPage::register_class(ClassRegistry& registry) {
    registry.add<NoticeBoardPage>("NoticeBoardPage", "Node2D")
        .setting("need_item_scene", SettingType::Kind::Scene, &NoticeBoardPage::need_item_scene)
        .setting("reward_item_scene", SettingType::Kind::Scene, &NoticeBoardPage::reward_item_scene)
        .setting("deliver_sound", SettingType::Kind::Sound, &NoticeBoardPage::deliver_sound)
        .signal("finish", &NoticeBoardPage::finish)
        .method("rand_new", &NoticeBoardPage::rand_new)
        .method("update_view", &NoticeBoardPage::update_view)
        .method("_on_Button_pressed", &NoticeBoardPage::_on_Button_pressed);
}

// Looks the parts up once; one that is missing stays null and the methods below step around it.
// Before an init the set index is -1, so the control starts switched off. Init has to come after
// this, or it finds no containers and builds no views.
void NoticeBoardPage::_ready() {
    need_container_ = find_part<Node2D>(*this, "NeedContainer");
    reward_container_ = find_part<Node2D>(*this, "RewardContainer");
    button_ = find_part<BaseButton>(*this, "Button");
    enable_ = find_part<CanvasItem>(*this, "Enable");
    deliver_player_.attach(*this, "DeliverSound", deliver_sound);
    _show_availability();
}

// The old views and both maps go before the pool is looked up, so a failed lookup leaves an empty
// page and not the previous order.
void NoticeBoardPage::init(const std::string& save_id, const std::string& pool_id, bool new_draw) {
    save_id_ = save_id;
    board_id_ = pool_id;
    rng_.randomize(*this);
    if (need_container_) release_children(*need_container_);
    if (reward_container_) release_children(*reward_container_);
    need_items_.clear();
    reward_items_.clear();
    // Stays -1 through the early return below, which is what makes can_fulfil refuse an order that
    // was never drawn.
    set_index_ = -1;

    DataManager* data = DataManager::of(*this);
    const NoticeBoardData* pool = data ? Catalogue::of(*data).find<NoticeBoardData>(pool_id) : nullptr;
    const int set_count = pool ? static_cast<int>(pool->children().size()) : 0;
    if (set_count == 0) {
        log::node_line(*this, (pool ? "the pool \"" + pool_id + "\" holds no order sets"
                                    : "no notice-board pool \"" + pool_id + "\"") +
                                  "; the page shows no order");
        _show_availability();
        return;
    }
    set_index_ = _chosen_set(*pool, set_count, new_draw);
    _take_set(*pool->children()[static_cast<size_t>(set_index_)]);
    _build_views();
    _show_availability();

    // Written after every successful choice, also when the index came from the store, so a
    // replaced index is corrected there too.
    DictionaryPtr stored = data->get_temp_data(temp_type, save_id_);
    stored->set(set_key, Variant(int64_t{set_index_}));
    data->add_temp_data(temp_type, save_id_, stored);
}

// Gives an index from 0 to set_count - 1; the caller has already ruled out an empty pool, for
// which the draw would have no valid range. The stored index is used only when new_draw is false.
int NoticeBoardPage::_chosen_set(const NoticeBoardData& pool, int set_count, bool new_draw) {
    const auto draw = [&] { return static_cast<int>(rng_.randi_range(0, set_count - 1)); };
    int chosen = draw();
    if (new_draw) return draw();  // the set just fulfilled has the same chance as any other

    const DataManager* data = DataManager::of(*this);
    const Variant& stored = data->get_temp_data(temp_type, save_id_)->get(set_key);
    if (stored.is_null()) return chosen;
    // Read back from the save file the index is a real; NaN fails both comparisons.
    const double index = stored.is_number() ? stored.as_real() : -1.0;
    // With 4 sets, a stored 3 is kept, while 4 or -1 falls through to the log line and the fresh
    // draw. The same goes for a stored value that is no number, which was turned into -1 above.
    // The range is tested before the cast, because casting a real outside the range of int is
    // undefined.
    if (index >= 0.0 && index < static_cast<double>(set_count)) return static_cast<int>(index);
    log::node_line(*this, "the stored set " + stored.to_text() + " of \"" + save_id_ + "\" is not among the " +
                              number_text(int64_t{set_count}) + " sets of pool \"" + pool.id +
                              "\"; a new order is drawn");
    return chosen;
}

// Sorts the set's entries into needs and rewards, keyed by item id. Two needs of one item, 5 and
// then 8, become a single need of 8, not 13, so each item has one view and is checked and paid
// once.
void NoticeBoardPage::_take_set(const Node& set) {
    // A later entry for the same item replaces the earlier one in its place.
    for (const auto& child : set.children()) {
        // Children of other types are skipped. The maps point at the pool's own entries and make
        // no copies.
        auto* entry = dynamic_cast<NoticeBoardItemData*>(child.get());
        if (!entry) continue;
        (entry->type == NoticeBoardItemData::Type::Need ? need_items_ : reward_items_).set(entry->id, entry);
    }
}

// Expects empty containers and filled maps, as init leaves them. Each view joins its container
// before its item is set, and the returned reference is used from then on because built has been
// moved from.
void NoticeBoardPage::_build_views() {
    Helper* helper = Helper::of(*this);
    if (need_container_) {
        for (const auto& [id, need] : need_items_) {
            std::unique_ptr<NoticeBoardNeedItem> built = need_instancer_.instantiate(*this, need_item_scene);
            // A scene that fails once would fail for the other entries too, so the loop ends here.
            // The missing need views then keep the order from being fulfilled.
            if (!built) break;
            NoticeBoardNeedItem& view = need_container_->add_child(std::move(built));
            view.set_name(id);  // scripts reach a view by its item
            view.set_item(*need);
        }
        if (helper) helper->arrange_items(*need_container_, item_padding, items_in_row);
    }
    if (reward_container_) {
        for (const auto& [id, reward] : reward_items_) {
            std::unique_ptr<NoticeBoardRewardItem> built = reward_instancer_.instantiate(*this, reward_item_scene);
            if (!built) break;
            NoticeBoardRewardItem& view = reward_container_->add_child(std::move(built));
            view.set_name(id);
            // The reward gets all the needs, since one with a price tier is worth what those needs
            // are worth.
            view.set_item(*reward, need_items_);
        }
        if (helper) helper->arrange_items(*reward_container_, item_padding, items_in_row);
    }
}

void NoticeBoardPage::rand_new() { init(save_id_, board_id_, true); }

std::vector<NoticeBoardNeedItem*> NoticeBoardPage::need_views() const {
    return views_in<NoticeBoardNeedItem>(need_container_);
}

std::vector<NoticeBoardRewardItem*> NoticeBoardPage::reward_views() const {
    return views_in<NoticeBoardRewardItem>(reward_container_);
}

// The counts are read before the control is set, because can_fulfil judges by the counts the views
// last read.
void NoticeBoardPage::update_view() {
    for (NoticeBoardNeedItem* view : need_views()) view->update_view();
    for (NoticeBoardRewardItem* view : reward_views()) view->update_view();
    _show_availability();
}

// True only when a set is shown and every need has a view that holds enough. A set without needs
// passes at once, as there is nothing to check.
bool NoticeBoardPage::can_fulfil() const {
    if (set_index_ < 0) return false;
    const std::vector<NoticeBoardNeedItem*> views = need_views();
    // A need without its view (a broken need_item_scene) must not come for free.
    if (views.size() != need_items_.size()) return false;
    for (const NoticeBoardNeedItem* view : views) {
        if (!view->can_complete()) return false;
    }
    return true;
}

void NoticeBoardPage::_show_availability() {
    const bool available = can_fulfil();
    if (enable_) enable_->set_visible(available);
    if (button_) button_->set_disabled(!available);
}

void NoticeBoardPage::_on_Button_pressed() {
    // The counts may have moved since they were shown; the order is paid from what is held now.
    update_view();
    // All needs are checked before the first is taken, so the player never pays for part of an
    // order.
    if (!can_fulfil()) return;
    for (NoticeBoardNeedItem* view : need_views()) view->get_items();
    for (NoticeBoardRewardItem* view : reward_views()) view->give_reward();
    deliver_player_.play(*this);
    // Emitted last, when both loops over the views are done: a receiver may call rand_new, which
    // releases those very views.
    finish.emit();
}

}  // namespace orvik
