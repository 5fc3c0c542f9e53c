/*
 * Shows a card once by keeping a seen mark in the temp data under `temp_type` and `hint_id`.
 * `offer` reads the mark, and writes it before showing the card, so a second offer does nothing
 * even if the card was never tapped.
 */
#include "game/widgets/one_time_hint.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/state/data_manager.hpp"

namespace orvik {

namespace {
constexpr const char* kSeenKey = "seen";
}  // namespace

OneTimeHint::OneTimeHint() : Node2D("OneTimeHint") {}

void OneTimeHint::register_class(ClassRegistry& registry) {
    registry.add<OneTimeHint>("OneTimeHint", "Node2D")
        .setting("hint_id", &OneTimeHint::hint_id)
        .method("offer", &OneTimeHint::offer)
        .method("_on_Panel_pressed", &OneTimeHint::_on_Panel_pressed);
}

void OneTimeHint::offer() {
    DataManager* data = DataManager::of(*this);
    if (!data || hint_id.empty()) {
        log::node_line(*this, data ? "has no hint_id; it cannot be kept as seen" : "finds no DataManager");
        show();
        return;
    }
    // Must read the same type, id and key as are written below, or the card would come back.
    if (data->read_temp_data(temp_type, hint_id).get(kSeenKey).as_bool()) return;
    auto seen = std::make_shared<Dictionary>();
    seen->set(std::string(kSeenKey), true);
    data->add_temp_data(temp_type, hint_id, std::move(seen));
    show();
}

}  // namespace orvik
