/*
 * Draws a reward from a drop table, shows it as tiles and adds it to the player's item records,
 * either at the opening or at the close. Each opening leaves its draw in amounts_, and the tiles,
 * the grant and the tripling all read that one list, so what was shown is what is given.
 * multiple_award_ says that a grant is still owed and multiple_ how many times over; together they
 * decide whether the video offer is open. A finished video changes only multiple_ and the tiles,
 * and the close pays out.
 */
#include "game/rewards/drop_item_menu.hpp"

#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "game/analytics/analytics.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/state/count_math.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

DropItemMenu::DropItemMenu() : TileGridMenu("DropItemMenu") { add_to_group(group); }

void DropItemMenu::register_class(ClassRegistry& registry) {
    using Arg = MethodInfo::Arg;
    // The wrapped openings hand back an empty Variant, so whether the menu opened is told only to
    // C++ callers.
    registry.add<DropItemMenu>("DropItemMenu", "TileGridMenu")
        .method("show_menu", {Arg::Text},
                [](DropItemMenu& menu, const std::vector<Variant>& args) {
                    menu.show_menu(args[0].as_text());
                    return Variant();
                })
        .method("show_menu_with_multiple", {Arg::Text},
                [](DropItemMenu& menu, const std::vector<Variant>& args) {
                    menu.show_menu_with_multiple(args[0].as_text());
                    return Variant();
                })
        .method("_on_AdsButton_pressed", &DropItemMenu::_on_AdsButton_pressed)
        .method("_on_rewarded", &DropItemMenu::_on_rewarded);
}

void DropItemMenu::_ready() {
    // Either part may be absent: its reference then stays empty, and the code that uses it checks
    // for that.
    if (auto* offer = find_part<CanvasItem>(*this, "MultipleButton")) multiple_button_ = offer->ref<CanvasItem>();
    if (auto* button = find_part<BaseButton>(*this, "MultipleButton/AdsButton"))
        ads_button_ = button->ref<BaseButton>();
    // Frame work only while the offer is open: it follows whether a video is ready.
    set_process(false);
}

bool DropItemMenu::show_menu(std::string_view drop_id) { return _open(drop_id, false); }

bool DropItemMenu::show_menu_with_multiple(std::string_view drop_id) { return _open(drop_id, true); }

// The table is looked up before anything changes, so a failed opening leaves a pending reward and
// its offer as they were.
bool DropItemMenu::_open(std::string_view drop_id, bool multiple_award) {
    DataManager* data = DataManager::of(*this);
    DropItemManager* table = data ? Catalogue::of(*data).find<DropItemManager>(drop_id) : nullptr;
    if (!table) {
        log::node_line(*this, "no drop table \"" + std::string(drop_id) + "\" in the catalogue; nothing is given");
        return false;
    }
    // A reward the player was shown is theirs, even when another opening takes the menu first.
    if (multiple_award_) _add_items(multiple_);

    show();
    // The earlier reward has been paid by now with its own amounts_ and multiple_; from here on
    // both are replaced for the new draw.
    multiple_ = 1;
    multiple_award_ = multiple_award;
    if (CanvasItem* offer = multiple_button_.get()) offer->set_visible(multiple_award);
    set_process(multiple_award);
    // Sets the button's state at once instead of leaving an old one until the first _process.
    _follow_video_service();

    drop_data_ = table->ref<DropItemManager>();
    all_items_ = table->get_items(this);
    std::vector<std::string_view> ids;
    for (const NodeRef<DropItemData>& unit : all_items_) {
        if (const DropItemData* entry = unit.get()) ids.push_back(entry->id);
    }
    amounts_ = _drawn_amounts(ids, "the reward gives none of it");
    _create_view();
    // With multiple_award_ false the close will grant nothing, so this is the one grant of the
    // opening.
    if (!multiple_award) _add_items();
    return true;
}

void DropItemMenu::_create_view(int64_t multiplier) { _show_amounts(amounts_, multiplier); }

// A record that no longer resolves is passed over; the others are still paid. An amount of 4 with
// multiplier 3 adds 12.
void DropItemMenu::_add_items(int64_t multiplier) {
    for (const DrawnAmount& amount : amounts_) {
        if (ItemData* record = amount.record.get()) record->add(count_math::product(amount.units, multiplier));
    }
}

void DropItemMenu::_on_CloseButton_pressed() {
    const bool pending = multiple_award_;
    // Cleared first: the reward is granted once, however often the close comes.
    multiple_award_ = false;
    set_process(false);
    TileGridMenu::_on_CloseButton_pressed();
    if (pending) _add_items(multiple_);
}

void DropItemMenu::_on_AdsButton_pressed() {
    if (!_offer_open()) return;
    RewardedVideos* ads = RewardedVideos::of(*this);
    if (!ads) {
        log::node_line(*this, "no rewarded-video service (Ads); the reward stays as it is");
        return;
    }
    // The button is disabled meanwhile; a call from elsewhere gets no video that is not there.
    if (ads->disabled()) return;
    ads->show_ads_from_object(*this);
}

void DropItemMenu::_on_rewarded() {
    if (!_offer_open()) {
        log::node_line(*this, "a video reward came with no reward waiting to be tripled");
        return;
    }
    if (CanvasItem* offer = multiple_button_.get()) offer->hide();
    set_process(false);
    // Nothing reaches the stock yet: the close grants with this value. Being no longer 1, it also
    // shuts _offer_open(), so a second video cannot multiply the same reward again.
    multiple_ = video_multiplier;
    _create_view(multiple_);
    if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(EventType::ads_multiple, "ads_multiple");
}

void DropItemMenu::_process(double /*delta*/) { _follow_video_service(); }

// A missing service counts as no video, which leaves the button disabled.
void DropItemMenu::_follow_video_service() {
    BaseButton* button = ads_button_.get();
    if (!button) return;
    const RewardedVideos* ads = RewardedVideos::of(*this);
    button->set_disabled(!ads || ads->disabled());
}

}  // namespace orvik
