#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/json.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_3d.hpp"
#include "game/construction/etap.hpp"
#include "game/construction/etap_3d.hpp"
#include "game/construction/etap_3d_handle.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/work/stage_completion.hpp"
#include "tests/game/work/actions_fixture.hpp"

namespace orvik::testing {

// An action a stage shows while it is current.
class TestAction : public Node2D, public StageAction {
public:
    TestAction() : Node2D("Akcja") {}
};

// What a test asks of a building before it enters play.
struct BuildingPlan {
    int stages = 3;
    bool petla = false;
    std::vector<int> flagged{};  // stages to be passed at once
    bool with_model = false;     // a staged model with ground, frame and two panes; a handle per stage
    bool model_first = true;     // the model placed before the sequencer in the scene
    // Sets a stage up before the building enters play; extra nodes go on the scene, beside "Dom".
    std::function<void(Etap& stage, int index)> configure_stage{};
    std::function<void(Node2D& scene)> furnish{};
};

// A play scene with a sequencer "Dom" (id "dom", event stem "dom") whose stages "Etap<i>" each
// hold an action, and a node shown and one hidden by the last-stage lists. It enters play in one
// go, as a scene does, so the engine's order of hooks is the one the game meets.
struct Building {
    Node2D* scene = nullptr;
    ManagerEtapow* sequencer = nullptr;
    std::vector<Etap*> stages;
    std::vector<TestAction*> actions;
    std::vector<Etap3DHandle*> handles;
    Etap3D* model = nullptr;
    std::vector<Node3D*> parts;  // ground, frame, the two panes
    Node2D* shown_on_last = nullptr;
    Node2D* hidden_on_last = nullptr;
};

class ConstructionFixture : public ActionsFixture {
protected:
    Building build(const BuildingPlan& plan) {
        auto scene = std::make_unique<Node2D>("Budowa");
        Building building;
        building.scene = scene.get();
        if (plan.furnish) plan.furnish(*scene);
        building.shown_on_last = &scene->make_child<Node2D>("Gotowe");
        building.shown_on_last->hide();
        building.hidden_on_last = &scene->make_child<Node2D>("Rusztowanie");
        if (plan.with_model && plan.model_first) _add_model(*scene, building);
        auto& sequencer = scene->make_child<ManagerEtapow>();
        sequencer.set_name("Dom");
        sequencer.id = "dom";
        sequencer.event_id = "dom";
        sequencer.petla = plan.petla;
        sequencer.pokaz_na_ostatnim = {"../Gotowe"};
        sequencer.ukryj_na_ostatnim = {"../Rusztowanie"};
        building.sequencer = &sequencer;
        for (int i = 0; i < plan.stages; ++i) {
            auto& stage = sequencer.make_child<Etap>();
            stage.set_name("Etap" + std::to_string(i));
            stage.nastepny_etap = std::find(plan.flagged.begin(), plan.flagged.end(), i) != plan.flagged.end();
            building.stages.push_back(&stage);
            building.actions.push_back(&stage.make_child<TestAction>());
            if (plan.configure_stage) plan.configure_stage(stage, i);
            if (!plan.with_model) continue;
            auto& handle = stage.make_child<Etap3DHandle>();
            handle.etap3d_handle = "../../../Model";
            building.handles.push_back(&handle);
        }
        if (plan.with_model && !plan.model_first) _add_model(*scene, building);
        tree.root().add_child(std::move(scene));
        return building;
    }

    // Takes a building out of play and forgets its progress, so that the next case of a table
    // builds afresh.
    void demolish(const Building& building) {
        std::unique_ptr<Node> gone = tree.root().remove_child(*building.scene);
        stages.set_data("dom", {});
        calls->clear();
        log.clear();
    }

    // A pack in the stage store, as a loaded slot leaves it.
    void store(const std::string& id, const std::string& json) { stages.set_data(id, *parse_json(json)); }
    std::string stored(const std::string& id) const { return to_json(stages.get_data(id)); }

    // The ids of the stage events sent, in order.
    std::vector<std::string> stage_events() const {
        std::vector<std::string> ids;
        for (const std::string& id : design_events()) {
            if (id.rfind("dom_", 0) == 0) ids.push_back(id);
        }
        return ids;
    }

private:
    static void _add_model(Node2D& scene, Building& building) {
        auto& model = scene.make_child<Etap3D>();
        model.set_name("Model");
        model.ground = "Grunt";
        model.frame = "Szkielet";
        model.glass_container = "Szyby";
        building.model = &model;
        building.parts.push_back(&model.make_child<Node3D>("Grunt"));
        building.parts.push_back(&model.make_child<Node3D>("Szkielet"));
        auto& panes = model.make_child<Node3D>("Szyby");
        building.parts.push_back(&panes.make_child<Node3D>("Szyba1"));
        building.parts.push_back(&panes.make_child<Node3D>("Szyba2"));
    }
};

}  // namespace orvik::testing
