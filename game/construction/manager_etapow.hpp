#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"
#include "engine/node_ref.hpp"
#include "game/analytics/event_type.hpp"
#include "game/widgets/shown_alternatives.hpp"
#include "game/work/stage_completion.hpp"

namespace orvik {

class ClassRegistry;
class Etap;

// Puts a building up stage by stage: its Etap children, in child order, are the stages, of
// which the one at `aktualny_etap` is current. Stages before it stand built, stages after it
// are hidden; the value N (the number of stages) means all are built and none is current.
// The index is kept in the stage store under `id`, so the building resumes after a restart.
class ManagerEtapow : public Node2D, public StageSequencer, public ShownAlternatives {
public:
    ManagerEtapow();
    std::string_view class_name() const override { return "ManagerEtapow"; }
    static void register_class(ClassRegistry& registry);

    // Advances once, then passes the stages flagged to be passed, and stores the index.
    void nastepny_etap() override;
    // A child stage was completed: the same as nastepny_etap.
    void _budowanie_ukonczone() { nastepny_etap(); }
    // Takes the stored index and the stages, applies their visibility and passes flagged stages.
    // Runs when the sequencer enters play.
    void first_start();

    int64_t aktualny_etap() const { return aktualny_etap_; }
    int64_t liczba_etapow() const { return static_cast<int64_t>(stages_.size()); }
    // A sequencer that would pass its stages for ever (looping with every stage flagged, or
    // stages that ask for the next one as they become current) is refused and no longer advances.
    bool refused() const { return refused_; }

    // Designer settings.
    std::string id;
    bool petla = false;  // after the last stage, start again at the first
    std::string event_id;
    EventType event_type = EventType::normal;
    // Node paths seen from the sequencer, resolved when it is ready: shown and hidden once the
    // last stage is built.
    NodePathList pokaz_na_ostatnim;
    NodePathList ukryj_na_ostatnim;

    // What each stage shows only while it is current; the last stage shows only then.
    std::vector<std::vector<const Node*>> shown_alternatives() const override;

protected:
    void _ready() override;

private:
    void _resolve();
    void _load();
    void _take_stages();
    void _apply_visibility();
    // Takes the requested steps and then passes each flagged stage that becomes current, one
    // step at a time; a request made while a step is applied (by a stage's `on_enable`) is
    // taken in turn, after it. Stores the index when it stepped.
    void _advance(int64_t requests);
    bool _wants_step();
    // The event, the increment, the last-stage lists, the bound and the visibility.
    void _step();
    bool _loops_for_ever() const;
    void _refuse();
    void _store() const;
    Etap* _stage(int64_t index) const;

    int64_t aktualny_etap_ = 0;
    std::vector<NodeRef<Etap>> stages_;
    bool refused_ = false;
    bool advancing_ = false;
    int64_t requests_ = 0;
};

}  // namespace orvik
