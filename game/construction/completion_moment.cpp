/*
 * Waits for a set of stages to be built, then shows the finished state and celebrates it if the
 * slot has no mark for this moment. _ready looks first, so a set already built on entry goes
 * straight to _on_built; otherwise _process asks again each frame. After that _process only counts
 * the celebration down and then switches itself off.
 */
#include "game/construction/completion_moment.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/stage_data.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

namespace {

constexpr std::string_view kHadKey = "had";

}  // namespace

CompletionMoment::CompletionMoment() : Node2D("CompletionMoment") {}

void CompletionMoment::register_class(ClassRegistry& registry) {
    registry.add<CompletionMoment>("CompletionMoment", "Node2D")
        .setting("moment_id", &CompletionMoment::moment_id)
        .setting("stages", &CompletionMoment::stages)
        .setting("celebrate", &CompletionMoment::celebrate, &CompletionMoment::_resolve)
        .setting("shown_when_built", &CompletionMoment::shown_when_built, &CompletionMoment::_resolve)
        .setting("duration", &CompletionMoment::duration)
        .setting("sound", SettingType::Kind::Sound, &CompletionMoment::sound);
}

bool CompletionMoment::stored_had(const DataManager& data, std::string_view moment_id) {
    return data.read_temp_data(temp_type, moment_id).get(kHadKey).as_bool();
}

void CompletionMoment::_resolve() {
    resolve_shown(celebrate, *this, "celebrate");
    resolve_shown(shown_when_built, *this, "shown_when_built");
}

// The scene's nodes are all in the tree by now, so the lists resolve; the state is applied
// before the first frame is drawn, so a card never flashes up nor a finished one away.
void CompletionMoment::_ready() {
    _resolve();
    sound_player_.attach(*this, "Sound", sound);
    std::vector<std::string> faults;
    set_ = StageSet::read(stages, faults);
    for (const std::string& fault : faults) log::node_line(*this, "stages: " + fault);
    if (set_.empty()) log::node_line(*this, "has no stages; its moment never comes");
    if (moment_id.empty()) log::node_line(*this, "has no moment_id; its moment is never kept as had");
    // Both lists are hidden first, whatever visibility the scene gave them, so _on_built only has
    // to show.
    set_nodes_visible(celebrate, false);
    set_nodes_visible(shown_when_built, false);
    if (_set_built()) _on_built();
}

bool CompletionMoment::_set_built() const {
    const auto* store = child_of<StageData>(Manager::of(*this), "StageData");
    // A missing store counts as not built, so _process simply asks again.
    return store && set_.built(*store);
}

void CompletionMoment::_on_built() {
    built_ = true;
    set_nodes_visible(shown_when_built, true);
    const DataManager* data = DataManager::of(*this);
    // Without a save or an id the mark could not be kept and the celebration would repeat on each
    // visit, so only the finished state is shown.
    if (!data || moment_id.empty() || stored_had(*data, moment_id)) return;
    // Marked before the celebration starts, so leaving the scene halfway through still counts as
    // had.
    _store_had();
    sound_player_.play(*this);
    celebrate_left_ = duration;
    // With a duration of 0 or less celebrating() is already false and these nodes stay hidden.
    set_nodes_visible(celebrate, celebrating());
}

void CompletionMoment::_store_had() const {
    auto mark = std::make_shared<Dictionary>();
    mark->set(std::string(kHadKey), true);
    // DataManager is used without a null test because _on_built has already found it.
    DataManager::of(*this)->add_temp_data(temp_type, moment_id, std::move(mark));
}

void CompletionMoment::_process(double delta) {
    if (celebrating()) {
        celebrate_left_ -= delta;
        // With a duration of 6.0 and frames of 0.5, the twelfth frame reaches 0.0 and hides the
        // nodes; the thirteenth gets past this block and stops the processing.
        if (!celebrating()) set_nodes_visible(celebrate, false);
        return;
    }
    if (built_) {
        set_process(false);  // a finished set stays finished
        return;
    }
    if (_set_built()) _on_built();
}

}  // namespace orvik
