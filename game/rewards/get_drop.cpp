/*
 * Runs a station that is either being worked or waiting to be grabbed, a state held in waiting_
 * and mirrored in the temp data and in which of two views shows. The bar's finish sets it, and a
 * grab that opens the drop menu clears it. Both changes bring the flag, the views and the stored
 * value along together, and _ready takes the state back from the store.
 */
#include "game/rewards/get_drop.hpp"

#include <memory>

#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/analytics/analytics.hpp"
#include "game/rewards/drop_item_menu.hpp"
#include "game/state/data_manager.hpp"
#include "game/work/button_bar.hpp"

namespace orvik {

GetDrop::GetDrop() : Node2D("GetDrop") {}

void GetDrop::register_class(ClassRegistry& registry) {
    using Kind = SettingType::Kind;
    registry.add<GetDrop>("GetDrop", "Node2D")
        .setting("id", &GetDrop::id)
        .setting("drop_id", &GetDrop::drop_id)
        .setting("max_work_time", &GetDrop::max_work_time)
        .setting("texture", Kind::Image, &GetDrop::texture)
        .setting("text_button", &GetDrop::text_button)
        .setting("use_sound", Kind::Sound, &GetDrop::use_sound)
        .setting("drop_event_id", &GetDrop::drop_event_id)
        .setting("event_type", SettingType::enumeration(event_type_names()), &GetDrop::event_type)
        .method("force_stop", &GetDrop::force_stop)
        .method("_on_ButtonBarShort_finish", &GetDrop::_on_ButtonBarShort_finish)
        .method("_on_Grab_pressed", &GetDrop::_on_Grab_pressed)
        .signal("finish", &GetDrop::finish);
}

// Hands the designer's settings to the scene's parts, then restores the state. A part that is not
// found is left out, and the station works on without it.
void GetDrop::_ready() {
    if (auto* view = find_part<CanvasItem>(*this, "UseView")) use_view_ = view->ref<CanvasItem>();
    if (auto* view = find_part<CanvasItem>(*this, "GrabView")) grab_view_ = view->ref<CanvasItem>();
    if (auto* icon = find_part<Sprite>(*this, "UseView/DropIcon")) icon->set_texture(texture);
    if (auto* bar = find_part<ButtonBar>(*this, "UseView/ButtonBarShort")) {
        bar_ = bar->ref<ButtonBar>();
        bar->max_time = max_work_time;
        bar->set_text(text_button);
        bar->set_use_sound(use_sound);
    }
    if (id.empty()) log::node_line(*this, "no id; a reward waiting here is forgotten with the run");
    // Read only after the views are resolved, because _show_grab_view reaches them through
    // use_view_ and grab_view_.
    waiting_ = _stored_waiting();
    // A station that waits for nothing keeps the views its scene gives.
    if (waiting_) _show_grab_view(true);
}

// Touches the bar only; a reward that already waits goes on waiting.
void GetDrop::force_stop() {
    if (ButtonBar* bar = bar_.get()) bar->force_stop();
}

// Nothing is drawn here, since the draw happens at the grab. The state is a flag and not a count,
// so finishing twice before a grab still leaves one reward.
void GetDrop::_on_ButtonBarShort_finish() {
    waiting_ = true;
    _show_grab_view(true);
    _store_waiting(true);
}

void GetDrop::_on_Grab_pressed() {
    // Only a waiting reward is given: the button shows only then.
    if (!waiting_) return;
    auto* menu = tree() ? dynamic_cast<DropItemMenu*>(tree()->first_in_group(DropItemMenu::group)) : nullptr;
    if (!menu) {
        log::node_line(*this,
                       std::string("no drop menu (group \"") + DropItemMenu::group + "\"); the reward keeps waiting");
        return;
    }
    // The menu draws and grants within this call, so the waiting state may be cleared only after
    // it returns true. Cleared earlier, the reward would be lost when the table is not found.
    if (!menu->show_menu(drop_id)) {
        // The menu has said why; the reward waits for a table that is there.
        return;
    }
    if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(event_type, drop_event_id);
    waiting_ = false;
    _show_grab_view(false);
    _store_waiting(false);
    // Emitted last, so that a listener already finds waiting() false and the work view back.
    finish.emit();
}

bool GetDrop::_stored_waiting() const {
    const DataManager* data = DataManager::of(*this);
    if (!data || id.empty()) return false;
    const Variant& grab = data->get_temp_data(temp_type, id)->get(grab_key);
    // A null passes without a log line, as a station that was never worked has nothing stored. A
    // text such as "yes" is logged below and taken as false.
    if (grab.is_null() || grab.is_bool()) return grab.as_bool();
    log::node_line(*this, std::string("the stored \"") + grab_key + "\" of \"" + id + "\" is " + grab.to_text() +
                              ", not true or false; taken as not waiting");
    return false;
}

// Stores false after a grab instead of removing the entry. Without an id there is no key to store
// under, and the state lives only in waiting_.
void GetDrop::_store_waiting(bool waiting) {
    DataManager* data = DataManager::of(*this);
    if (!data || id.empty()) return;
    auto state = std::make_shared<Dictionary>();
    state->set(grab_key, waiting);
    data->add_temp_data(temp_type, id, std::move(state));
}

// The two views exclude each other: showing one hides the other.
void GetDrop::_show_grab_view(bool grab) {
    if (CanvasItem* view = use_view_.get()) view->set_visible(!grab);
    if (CanvasItem* view = grab_view_.get()) view->set_visible(grab);
}

}  // namespace orvik
