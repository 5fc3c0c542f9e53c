/*
 * Reports the start of the tutorial through analytics when the node enters its scene, and leaves a
 * mark in the slot's temp data that keeps later entries silent.
 */
#include "game/places/samouczek.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/analytics/analytics.hpp"
#include "game/state/data_manager.hpp"

namespace orvik {

namespace {
// The mark the analytics service keeps for events it must report once.
constexpr std::string_view kMarkType = "event_use_save";
constexpr std::string_view kStartMark = "tutorial_start";
}  // namespace

Samouczek::Samouczek() : Node("Samouczek") {}

void Samouczek::register_class(ClassRegistry& registry) { registry.add<Samouczek>("Samouczek", "Node"); }

void Samouczek::_ready() {
    DataManager* data = DataManager::of(*this);
    if (!data) {
        log::node_line(*this, "no DataManager for the tutorial start mark");
        return;
    }
    // Only the presence of the key counts here, not its value.
    if (data->get_temp_data(kMarkType, kStartMark)->has("use")) return;
    if (Analytics* analytics = Analytics::of(*this)) analytics->send_event(EventType::tutorial_start, kStartMark);
    // The mark is stored even when there was no Analytics to send to, so the event is not made up
    // for on a later entry.
    auto mark = std::make_shared<Dictionary>();
    mark->set("use", true);
    data->add_temp_data(kMarkType, kStartMark, std::move(mark));
}

}  // namespace orvik
