/*
 * Writes the energy count, its maximum and the wait for the next point. The count comes from the
 * energy record and the wait from the store, both found on entry; each frame shown_wait turns them
 * into whole seconds, and the text is built again only when one of the shown values changes.
 * Without a store the label shows no wait.
 */
#include "game/widgets/energy_label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/class_registry.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/item_ids.hpp"
#include "game/widgets/number_text.hpp"
#include "game/widgets/time_text.hpp"
#include "game/widgets/widget_text.hpp"

namespace orvik {

void EnergyLabel::register_class(ClassRegistry& registry) {
    registry.add<EnergyLabel>("EnergyLabel", "Label").setting("refill_text", &EnergyLabel::refill_text);
}

std::optional<int64_t> EnergyLabel::shown_wait(int64_t count, int64_t max_count, std::optional<double> seconds_left) {
    // Energy at or above its maximum shows no wait, even if seconds are given.
    if (max_count <= 0 || count >= max_count || !seconds_left) return std::nullopt;
    // 59.2 seconds give 60, and 0.0 gives 1 through the lower limit.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(*seconds_left)));
}

void EnergyLabel::_ready() {
    energy_ = fetch_item_handle(*this, item_ids::energy);
    if (ItemDataContainer* store = ItemDataContainer::of(*this)) store_ = store->ref<ItemDataContainer>();
}

void EnergyLabel::_process(double /*delta*/) {
    const ItemData* energy = energy_.get();
    if (!energy) return;
    const ItemDataContainer* store = store_.get();
    const std::optional<int64_t> wait =
        shown_wait(energy->count(), energy->max_count, store ? store->seconds_to_next_energy() : std::nullopt);
    // -1 can stand for no wait because a real one is at least 1.
    if (!shown_.changed(energy->count(), energy->max_count, wait.value_or(-1), WidgetText::locale(*this),
                        refill_text)) {
        return;
    }
    std::string text;
    append_number(text, energy->count());
    if (energy->max_count > 0) {
        text += " / ";
        append_number(text, energy->max_count);
    }
    if (wait) {
        text += '\n';
        text += WidgetText::tr(*this, refill_text);
        text += ' ';
        text += time_text(*wait, TimeForm::minutes_seconds);
    }
    set_text(std::move(text));
}

}  // namespace orvik
