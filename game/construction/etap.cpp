/*
 * Holds one stage of a building sequence. widocznosc_obiektow makes the stage current or not and
 * switches its action children, listed nodes and sounds to match. While it is current,
 * budowanie_ukonczone can announce the finish and move the parent sequencer on. _resolve prepares
 * the lists and picks the sounds out of ukryj_pokaz_obiekty for the other methods.
 */
#include "game/construction/etap.hpp"

#include "engine/audio_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/construction/etap_3d_handle.hpp"
#include "game/state/manager.hpp"
#include "game/widgets/node_references.hpp"

namespace orvik {

Etap::Etap() : Node2D("Etap") {}

void Etap::register_class(ClassRegistry& registry) {
    registry.add<Etap>("Etap", "Node2D")
        .setting("nastepny_etap", &Etap::nastepny_etap)
        .setting("ukryj_pokaz_obiekty", &Etap::ukryj_pokaz_obiekty, &Etap::_resolve)
        .setting("pokaz_obiekty", &Etap::pokaz_obiekty, &Etap::_resolve)
        .setting("ukryj_obiekty", &Etap::ukryj_obiekty, &Etap::_resolve)
        .method("budowanie_ukonczone", &Etap::budowanie_ukonczone)
        .method("pokaz_obiekt", &Etap::pokaz_obiekt)
        .method("widocznosc_obiektow", {MethodInfo::Arg::Bool},
                [](Etap& stage, const std::vector<Variant>& args) {
                    stage.widocznosc_obiektow(args[0].as_bool());
                    return Variant();
                })
        .signal("on_enable", &Etap::on_enable)
        .signal("finish", &Etap::finish);
}

void Etap::_ready() {
    if (!dynamic_cast<StageSequencer*>(parent())) log::node_line(*this, "is not under a ManagerEtapow");
    _resolve();
}

void Etap::_resolve() {
    resolve_shown(ukryj_pokaz_obiekty, *this, "ukryj_pokaz_obiekty");
    resolve_shown(pokaz_obiekty, *this, "pokaz_obiekty");
    resolve_shown(ukryj_obiekty, *this, "ukryj_obiekty");
    // _resolve can run more than once, and without this each sound would be listed again.
    sounds_.clear();
    ukryj_pokaz_obiekty.for_each([this](Node& node) {
        if (auto* sound = dynamic_cast<AudioPlayer*>(&node)) sounds_.push_back(sound->ref<AudioPlayer>());
    });
    // Only a stage with sounds has frame work.
    set_process(!sounds_.empty());
}

void Etap::budowanie_ukonczone() {
    // A repeated or late completion would otherwise move the sequencer past a stage that is not
    // built yet.
    if (!current_) {
        log::node_line(*this, "completed while it is not the current stage; ignored");
        return;
    }
    // Emitted before the sequencer moves on, so listeners run while this stage is still current.
    finish.emit();
    advance_sequencer(parent());
}

// pokaz_obiekty and ukryj_obiekty are left out, because their changes outlast the stage.
std::vector<const Node*> Etap::shown_while_current() const {
    std::vector<const Node*> parts;
    for (const auto& child : children()) {
        if (dynamic_cast<const StageAction*>(child.get())) parts.push_back(child.get());
    }
    ukryj_pokaz_obiekty.for_each([&parts](const Node& node) { parts.push_back(&node); });
    return parts;
}

void Etap::widocznosc_obiektow(bool widocznosc) {
    current_ = widocznosc;
    for (const auto& child : children()) {
        // Children that are not stage actions keep their own visibility.
        if (!dynamic_cast<StageAction*>(child.get())) continue;
        if (auto* action = dynamic_cast<CanvasItem*>(child.get())) action->set_visible(widocznosc);
    }
    // These changes go one way: a call with false does not undo them, so what a stage revealed or
    // removed stays so after it ends.
    if (widocznosc) {
        on_enable.emit();
        pokaz_obiekty.for_each([](Node& node) {
            set_node_visible(node, true);
            log::line(node.name() + ", visible: true");
        });
        set_nodes_visible(ukryj_obiekty, false);
    }
    // Comes after the one-way lists, so it decides for a node named in both: one that is also in
    // ukryj_obiekty is hidden above and shown again here while the stage is current.
    set_nodes_visible(ukryj_pokaz_obiekty, widocznosc);
    const bool sounds_on = Manager::sounds_on(*this);
    for (const NodeRef<AudioPlayer>& ref : sounds_) {
        AudioPlayer* sound = ref.get();
        // The player may have been freed since _resolve listed it.
        if (!sound) continue;
        // Played from the start each time the stage becomes current.
        sound->stop();
        if (widocznosc && sounds_on) sound->play();
    }
}

// Only direct children are searched; a handle deeper in the scene is not reached.
void Etap::pokaz_obiekt() {
    for (const auto& child : children()) {
        if (auto* handle = dynamic_cast<Etap3DHandle*>(child.get())) handle->make_visible();
    }
}

// Silences a stage whose sounds are turned off while they play. Turning them on again does not
// resume them; they start when the stage next becomes current.
void Etap::_process(double /*delta*/) {
    if (Manager::sounds_on(*this)) return;
    for (const NodeRef<AudioPlayer>& ref : sounds_) {
        if (AudioPlayer* sound = ref.get()) sound->stop();
    }
}

}  // namespace orvik
