/*
 * Works out from the slot's progress whether a gated place is open, and keeps the grey tint, the
 * lock and the reason on the way to it in step with the answer. PlaceLock::update finds the place
 * record and asks place_access_of, which gathers the progress and leaves the verdict to
 * place_access. A verdict of open is written to the slot's temp data, and later calls stop at that
 * mark without counting stages or missions.
 */
#include "game/places/place_lock.hpp"

#include <algorithm>
#include <memory>

#include "engine/canvas_item.hpp"
#include "engine/global_service.hpp"
#include "engine/label.hpp"
#include "engine/node_2d.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/missions/mission_state.hpp"
#include "game/places/place_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/stage_data.hpp"

namespace orvik {

namespace {

constexpr const char* kOpenedType = "Places";
constexpr const char* kOpenedId = "opened";
constexpr Color kClosedTint{0.55, 0.55, 0.55, 1.0};
constexpr const char* kLockImage = "images/ui/lock.png";

int64_t stages_done(const Node& asker, const std::string& building) {
    const auto* store = child_of<StageData>(Manager::of(asker), "StageData");
    return store ? store->built_stages(building) : 0;
}

PlaceData* place_record(const Node& asker, std::string_view scene) {
    DataManager* data = DataManager::of(asker);
    return data ? Catalogue::of(*data).find<PlaceData>(scene) : nullptr;
}

}  // namespace

PlaceAccess place_access_of(const Node& asker, std::string_view scene) {
    return place_access_of(asker, place_record(asker, scene));
}

PlaceAccess place_access_of(const Node& asker, const PlaceData* place) {
    DataManager* data = DataManager::of(asker);
    // Without a gate there is nothing to remember, so such a place leaves no mark in the slot.
    if (!data || !place || (!place->has_building_gate() && !place->has_giver_gate())) return {};
    const std::string& scene = place->id;

    PlaceProgress progress;
    progress.opened_before = data->read_temp_data(kOpenedType, kOpenedId).get(scene).as_bool();
    if (progress.opened_before) return {};
    if (place->has_building_gate()) progress.stages_done = stages_done(asker, place->open_after_building);
    if (place->has_giver_gate()) progress.missions_done = MissionState::read(asker, place->open_after_giver).done;

    const PlaceAccess access = place_access(place, progress);
    if (access.open) {
        const DictionaryPtr opened = data->get_temp_data(kOpenedType, kOpenedId);
        // One dictionary holds the marks of all opened places, so the new mark joins the stored
        // one; a fresh dictionary here would drop the others.
        opened->set(scene, true);
        data->add_temp_data(kOpenedType, kOpenedId, opened);
    }
    return access;
}

PlaceLock::PlaceLock(Node& holder, Vec2 lock_at, ReasonLayout reason, std::vector<CanvasItem*> dimmed)
    : holder_(holder.ref()), lock_at_(lock_at), reason_layout_(reason) {
    for (CanvasItem* item : dimmed) {
        if (item) dimmed_.push_back(item->ref<CanvasItem>());
    }
}

bool PlaceLock::update(std::string_view scene) {
    Node* holder = holder_.get();
    if (!holder) return open_;
    // A scene without a record leaves place_ empty, so it is looked up again at each call; a
    // record once found is kept until the scene changes.
    if (scene != scene_ || !place_) {
        scene_ = std::string(scene);
        PlaceData* place = place_record(*holder, scene);
        place_ = place ? place->ref<PlaceData>() : NodeRef<PlaceData>();
    }
    const PlaceAccess access = place_access_of(*holder, place_.get());
    if (access.open) {
        // open_ starts true, so a place open from its first update never has its tint touched;
        // only a change from closed to open undoes the grey.
        if (!open_) _show_open();
    } else {
        _show_closed(access.reason);
    }
    open_ = access.open;
    return open_;
}

// Runs at each update while the place is closed, so it has to bear repeating: the lock is built
// once and then only made visible again. update goes no further without a holder, so holder_ is
// live here.
void PlaceLock::_show_closed(std::string_view reason) {
    for (const NodeRef<CanvasItem>& item : dimmed_) {
        if (CanvasItem* dim = item.get()) dim->set_modulate(kClosedTint);
    }
    if (!lock_) {
        auto lock = std::make_unique<Node2D>(part_name);
        auto& icon = lock->make_child<Sprite>("Icon");
        icon.set_position(lock_at_);
        icon.set_texture(kLockImage);
        icon.set_scale({0.6, 0.6});
        auto& label = lock->make_child<Label>("Reason");
        label.set_position(reason_layout_.at);
        label.set_font_size(reason_layout_.font_size);
        label.set_wrap_width(reason_layout_.wrap_width);
        label.set_font_color({1.0, 0.96, 0.84, 1.0});
        label.set_outline_size(2);
        label.set_outline_color({0.17, 0.11, 0.05, 1.0});
        reason_ = label.ref<Label>();
        // A lock under a dimmed holder stands out of the grey at its full colours.
        const bool under_dimmed = std::any_of(dimmed_.begin(), dimmed_.end(), [&](const NodeRef<CanvasItem>& item) {
            return item.get() == holder_.get();
        });
        // The holder's tint multiplies into its children, so the lock carries the inverse: 1 /
        // 0.55 is about 1.82, and 0.55 times that is 1 again.
        if (under_dimmed) lock->set_modulate({1.0 / kClosedTint.r, 1.0 / kClosedTint.g, 1.0 / kClosedTint.b, 1.0});
        lock_ = holder_->add_child(std::move(lock)).ref<Node2D>();
    }
    lock_->set_visible(true);
    // The reason is a view into the place record; it is copied into the label only when the text
    // differs.
    if (reason_->text() != reason) reason_->set_text(std::string(reason));
}

void PlaceLock::_show_open() {
    for (const NodeRef<CanvasItem>& item : dimmed_) {
        // The item gets the default colour, not the tint it had before it was dimmed.
        if (CanvasItem* dim = item.get()) dim->set_modulate({});
    }
    if (Node2D* lock = lock_.get()) lock->set_visible(false);
}

}  // namespace orvik
