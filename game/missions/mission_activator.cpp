/*
 * Puts a mission giver into a scene: its button shows while the chain has a mission left, a press
 * opens the menu, and the end of the chain changes the scene. _ready finds the button and the
 * chain and resolves the node lists before the first check, which uses all of them. From then on
 * the menu calls finish_mission after each finished mission, and the check starts again from the
 * stored state.
 */
#include "game/missions/mission_activator.hpp"

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/missions/mission_chain.hpp"
#include "game/missions/mission_data.hpp"
#include "game/missions/mission_menu.hpp"
#include "game/missions/mission_state.hpp"
#include "game/missions/stage_director.hpp"
#include "game/state/data_manager.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

void MissionActivator::register_class(ClassRegistry& registry) {
    registry.add<MissionActivator>("MissionActivator", "Node2D")
        .setting("id", &MissionActivator::id)
        .setting("employer_texture", SettingType::Kind::Image, &MissionActivator::employer_texture)
        .setting("hide_on_end", &MissionActivator::hide_on_end, &MissionActivator::_resolve)
        .setting("stage_directors", &MissionActivator::stage_directors, &MissionActivator::_resolve)
        .method("_on_Button_pressed", &MissionActivator::_on_Button_pressed)
        .method("finish_mission", &MissionActivator::finish_mission);
}

void MissionActivator::_resolve() {
    resolve_shown(hide_on_end, *this, "hide_on_end");
    stage_directors.resolve(*this, "stage_directors");
    // Paths and nodes share one index, so the log can name the path of a node of the wrong kind.
    // The node stays in the list; _check_status passes over it with a cast of its own.
    for (size_t i = 0; i < stage_directors.paths().size(); ++i) {
        const Node* node = stage_directors.nodes()[i].get();
        if (node && !dynamic_cast<const StageDirector*>(node)) {
            log::node_line(*this, "stage_directors: " + stage_directors.paths()[i] + " (" +
                                      std::string(node->class_name()) + ") is no stage director; left out");
        }
    }
}

void MissionActivator::_ready() {
    if (auto* button = find_part<BaseButton>(*this, "Button")) button_ = button->ref<BaseButton>();
    // The portrait also stands in the scene as the giver, on the button, and goes with it.
    if (auto* figure = get_node_as<Sprite>("Button/Figure")) figure->set_texture(employer_texture);
    // Without a data manager there is no catalogue to ask, which ends like an id the catalogue
    // lacks.
    DataManager* data = DataManager::of(*this);
    MissionData* chain = data ? Catalogue::of(*data).find<MissionData>(id) : nullptr;
    if (chain) {
        mission_data_ = chain->ref<MissionData>();
    } else {
        log::node_line(*this, "no mission giver \"" + id + "\" in the catalogue; the giver stays away");
    }
    _resolve();
    _check_status();
}

void MissionActivator::_check_status() {
    const MissionData* chain = mission_data_.get();
    if (!chain) {
        // An unknown giver only loses its button. It does not count as a finished chain, so the
        // end-of-chain steps below are not run.
        if (BaseButton* button = button_.get()) button->hide();
        return;
    }
    // Read as at least 1, so the button shows exactly while there is a mission to offer.
    const int64_t number = MissionState::read(*this, id).number;
    const auto count = static_cast<int64_t>(missions_of(*chain).size());
    // With 3 missions the numbers 1 to 3 show the button; 4 hides it and goes on to the steps
    // below. A chain without missions has count 0 and is past its end at number 1.
    if (BaseButton* button = button_.get()) button->set_visible(number <= count);
    if (number <= count) return;
    // A repeating chain does not get here by way of the menu, which sets the number back to 1
    // before it reports.
    set_nodes_visible(hide_on_end, false);
    stage_directors.for_each([](Node& node) {
        if (auto* director = dynamic_cast<StageDirector*>(&node)) director->next_is_first();
    });
}

void MissionActivator::_on_Button_pressed() {
    MissionMenu* menu = MissionMenu::first_of(tree());
    if (!menu) {
        log::node_line(*this, std::string("no mission menu (group \"") + MissionMenu::group + "\")");
        return;
    }
    // The result can be ignored, because the menu logs the reason itself when it does not open.
    menu->show_menu(id, employer_texture, this);
}

void MissionActivator::finish_mission() { _check_status(); }

}  // namespace orvik
