/*
 * Moves a building through its stages from a stored index. On entry it loads the index, collects
 * the stages, applies their visibility and runs the advance loop with no step requested;
 * completions later use the same loop. Each step changes the index and applies all stages again. A
 * stage may ask for another step while this happens, which only raises a counter that the running
 * loop works off. The index is stored after the loop, not at each step.
 */
#include "game/construction/manager_etapow.hpp"

#include <algorithm>

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/log.hpp"
#include "engine/variant.hpp"
#include "game/analytics/analytics.hpp"
#include "game/construction/etap.hpp"
#include "game/state/count_math.hpp"
#include "game/state/manager.hpp"
#include "game/state/stage_data.hpp"
#include "game/widgets/node_references.hpp"
#include "game/widgets/number_text.hpp"

namespace orvik {

namespace {

StageData* stage_store_of(const Node& node) { return child_of<StageData>(Manager::of(node), "StageData"); }

}  // namespace

ManagerEtapow::ManagerEtapow() : Node2D("ManagerEtapow") {}

void ManagerEtapow::register_class(ClassRegistry& registry) {
    registry.add<ManagerEtapow>("ManagerEtapow", "Node2D")
        .setting("id", &ManagerEtapow::id)
        .setting("petla", &ManagerEtapow::petla)
        .setting("event_id", &ManagerEtapow::event_id)
        .setting("event_type", SettingType::enumeration(event_type_names()), &ManagerEtapow::event_type)
        .setting("pokaz_na_ostatnim", &ManagerEtapow::pokaz_na_ostatnim, &ManagerEtapow::_resolve)
        .setting("ukryj_na_ostatnim", &ManagerEtapow::ukryj_na_ostatnim, &ManagerEtapow::_resolve)
        .method("nastepny_etap", &ManagerEtapow::nastepny_etap)
        .method("_budowanie_ukonczone", &ManagerEtapow::_budowanie_ukonczone)
        .method("first_start", &ManagerEtapow::first_start);
}

void ManagerEtapow::_resolve() {
    resolve_shown(pokaz_na_ostatnim, *this, "pokaz_na_ostatnim");
    resolve_shown(ukryj_na_ostatnim, *this, "ukryj_na_ostatnim");
}

// The stages are ready by now (children first), and every node of the scene that entered with
// the sequencer is in the tree, so the lists and the staged models resolve.
void ManagerEtapow::_ready() {
    _resolve();
    first_start();
}

void ManagerEtapow::first_start() {
    _load();
    _take_stages();
    // The loaded index is not cut to the number of stages: with 3 stages and a stored 5, all three
    // stand built and none is current.
    _apply_visibility();
    _advance(0);
}

void ManagerEtapow::_load() {
    if (id.empty()) log::node_line(*this, "has no id; its progress is kept under the empty id");
    const StageData* store = stage_store_of(*this);
    if (!store) {
        log::node_line(*this, "finds no stage store; its progress is not kept");
        return;
    }
    const Variant pack = store->get_data(id);
    // A null stored under an existing key does not count as a fresh start: it goes on to the
    // checks below.
    if (pack.is_null() && !store->has_data(id)) return;  // never advanced: the first stage
    const DictionaryPtr& entry = pack.as_dictionary();
    const Variant index = entry ? entry->get(StageData::index_key) : Variant();
    const int64_t stored = count_math::from_value(index);
    // The raw value is tested for its type as well, so a missing key or text is refused whatever
    // number the conversion gives for it.
    if (!index.is_number() || stored < 0) {
        // The damaged entry stays in the store as it is until the first advance replaces it.
        log::node_line(*this,
                       "stored stage of \"" + id + "\" is not a whole number from 0; starting at the first stage");
        aktualny_etap_ = 0;
        return;
    }
    aktualny_etap_ = stored;
}

void ManagerEtapow::_take_stages() {
    // first_start is also a registered method; without the clear, a second run would list each
    // stage twice.
    stages_.clear();
    for (const auto& child : children()) {
        if (auto* stage = dynamic_cast<Etap*>(child.get())) stages_.push_back(stage->ref<Etap>());
    }
}

Etap* ManagerEtapow::_stage(int64_t index) const {
    // The index equal to the stage count means all are built and has no stage, so callers must
    // expect null.
    if (index < 0 || index >= liczba_etapow()) return nullptr;
    return stages_[static_cast<size_t>(index)].get();
}

void ManagerEtapow::_apply_visibility() {
    for (int64_t i = 0; i < liczba_etapow(); ++i) {
        Etap* stage = _stage(i);
        if (!stage) continue;
        // Runs for each built stage at every step. The handles ignore repeats, so a part is
        // uncovered once; after a restart at index 2, stages 0 and 1 uncover theirs here.
        if (i < aktualny_etap_) stage->pokaz_obiekt();
        stage->widocznosc_obiektow(i == aktualny_etap_);
        stage->set_visible(i <= aktualny_etap_);
    }
}

std::vector<std::vector<const Node*>> ManagerEtapow::shown_alternatives() const {
    std::vector<std::vector<const Node*>> alternatives;
    for (int64_t i = 0; i < liczba_etapow(); ++i) {
        const Etap* stage = _stage(i);
        if (!stage) continue;
        // Stages before the current one stay visible with their current-only parts hidden;
        // those after it are hidden, so the last shows only while it is current.
        if (i + 1 == liczba_etapow()) {
            alternatives.push_back({stage});
        } else {
            alternatives.push_back(stage->shown_while_current());
        }
    }
    return alternatives;
}

void ManagerEtapow::nastepny_etap() { _advance(1); }

void ManagerEtapow::_advance(int64_t requests) {
    if (refused_) return;
    requests_ += requests;
    // A request made during a step ends here, already counted, and the outer loop takes it next.
    // Running it at once would change the index in the middle of _apply_visibility.
    if (advancing_) return;
    advancing_ = true;
    // One call passes at most every stage once, plus the step asked for; more is a loop.
    int64_t steps = 0;
    while (_wants_step()) {
        // With 3 stages, four steps may run, at counts 0 to 3; a fifth is refused.
        if (steps > liczba_etapow()) {
            _refuse();
            break;
        }
        _step();
        ++steps;
    }
    requests_ = 0;
    advancing_ = false;
    // Also reached after a refusal, so the steps already taken are kept.
    if (steps > 0) _store();
}

bool ManagerEtapow::_wants_step() {
    if (refused_) return false;
    // Requests go before flags. From index 0 with only stage 1 flagged, one request moves to 1,
    // the flag moves on to 2, and the third check stops the loop.
    if (requests_ > 0) {
        --requests_;
        return true;
    }
    const Etap* stage = _stage(aktualny_etap_);
    if (!stage || !stage->nastepny_etap) return false;
    if (_loops_for_ever()) {
        _refuse();
        return false;
    }
    return true;
}

bool ManagerEtapow::_loops_for_ever() const {
    // all_of is true for an empty list, hence the separate test. Without petla the index reaches
    // the end, so flags alone cannot run on for ever.
    return petla && !stages_.empty() && std::all_of(stages_.begin(), stages_.end(), [](const NodeRef<Etap>& stage) {
               return stage && stage->nastepny_etap;
           });
}

void ManagerEtapow::_refuse() {
    refused_ = true;
    log::node_line(*this, "would pass its stages for ever; it no longer advances");
}

void ManagerEtapow::_step() {
    if (Analytics* analytics = Analytics::of(*this); analytics && !event_id.empty()) {
        // The number of the stage being completed, counted from 1.
        std::string event = event_id + "_";
        append_number(event, aktualny_etap_ + 1);
        analytics->send_event(event_type, event);
    }
    ++aktualny_etap_;
    const int64_t count = liczba_etapow();
    // With 4 stages this holds from index 3 on. It is tested before the wrap below, which would
    // otherwise hide that the end was reached.
    if (aktualny_etap_ >= count - 1) {
        set_nodes_visible(pokaz_na_ostatnim, true);
        set_nodes_visible(ukryj_na_ostatnim, false);
    }
    if (!petla && aktualny_etap_ > count) aktualny_etap_ = count;
    // A looping sequencer never rests at the all-built value: with 3 stages, index 2 becomes 3 and
    // then 0. Without petla it stays at 3.
    if (petla && aktualny_etap_ >= count) aktualny_etap_ = 0;
    _apply_visibility();
}

void ManagerEtapow::_store() const {
    StageData* store = stage_store_of(*this);
    if (!store) return;
    Dictionary pack;
    pack.set(StageData::index_key, aktualny_etap_);
    store->set_data(id, Variant::new_dictionary(std::move(pack)));
}

}  // namespace orvik
