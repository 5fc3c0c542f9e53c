#include "game/construction/etap.hpp"

#include "engine/audio_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "game/construction/etap_3d_handle.hpp"
#include "game/state/manager.hpp"

namespace orvik {

Etap::Etap() : Node2D("Etap") {}

void Etap::register_class(ClassRegistry& registry) {
    const SettingType paths = SettingType::list_of(SettingType::of(SettingType::Kind::NodePath));
    registry.add<Etap>("Etap", "Node2D")
        .setting("nastepny_etap", &Etap::nastepny_etap)
        .setting("ukryj_pokaz_obiekty", paths, &Etap::ukryj_pokaz_obiekty, &Etap::set_ukryj_pokaz_obiekty)
        .setting("pokaz_obiekty", paths, &Etap::pokaz_obiekty, &Etap::set_pokaz_obiekty)
        .setting("ukryj_obiekty", paths, &Etap::ukryj_obiekty, &Etap::set_ukryj_obiekty)
        .method("budowanie_ukonczone", &Etap::budowanie_ukonczone)
        .method("pokaz_obiekt", &Etap::pokaz_obiekt)
        .method("widocznosc_obiektow", {MethodInfo::Arg::Bool}, [](Etap& stage, const std::vector<Variant>& args) {
            stage.widocznosc_obiektow(args[0].as_bool());
            return Variant();
        })
        .signal("on_enable", &Etap::on_enable)
        .signal("finish", &Etap::finish);
}

void Etap::set_ukryj_pokaz_obiekty(std::vector<std::string> paths) {
    ukryj_pokaz_obiekty_ = std::move(paths);
    if (is_ready()) _resolve();
}

void Etap::set_pokaz_obiekty(std::vector<std::string> paths) {
    pokaz_obiekty_ = std::move(paths);
    if (is_ready()) _resolve();
}

void Etap::set_ukryj_obiekty(std::vector<std::string> paths) {
    ukryj_obiekty_ = std::move(paths);
    if (is_ready()) _resolve();
}

void Etap::_ready() {
    if (!dynamic_cast<StageSequencer*>(parent())) log::node_line(*this, "is not under a ManagerEtapow");
    _resolve();
}

void Etap::_resolve() {
    shown_while_current_.resolve(*this, ukryj_pokaz_obiekty_, "ukryj_pokaz_obiekty");
    shown_on_enable_.resolve(*this, pokaz_obiekty_, "pokaz_obiekty");
    hidden_on_enable_.resolve(*this, ukryj_obiekty_, "ukryj_obiekty");
    sounds_.clear();
    shown_while_current_.for_each([this](Node& node) {
        if (auto* sound = dynamic_cast<AudioPlayer*>(&node)) sounds_.push_back(sound->ref<AudioPlayer>());
    });
    // Only a stage with sounds has frame work.
    set_process(!sounds_.empty());
}

void Etap::budowanie_ukonczone() {
    if (!current_) {
        log::node_line(*this, "completed while it is not the current stage; ignored");
        return;
    }
    finish.emit();
    advance_sequencer(parent());
}

void Etap::widocznosc_obiektow(bool widocznosc) {
    current_ = widocznosc;
    for (const auto& child : children()) {
        if (!dynamic_cast<StageAction*>(child.get())) continue;
        if (auto* action = dynamic_cast<CanvasItem*>(child.get())) action->set_visible(widocznosc);
    }
    if (widocznosc) {
        on_enable.emit();
        shown_on_enable_.for_each([](Node& node) {
            set_node_visible(node, true);
            log::line(node.name() + ", visible: true");
        });
        hidden_on_enable_.set_visible(false);
    }
    shown_while_current_.set_visible(widocznosc);
    const bool sounds_on = Manager::sounds_on(*this);
    for (const NodeRef<AudioPlayer>& ref : sounds_) {
        AudioPlayer* sound = ref.get();
        if (!sound) continue;
        // Played from the start each time the stage becomes current.
        sound->stop();
        if (widocznosc && sounds_on) sound->play();
    }
}

void Etap::pokaz_obiekt() {
    for (const auto& child : children()) {
        if (auto* handle = dynamic_cast<Etap3DHandle*>(child.get())) handle->make_visible();
    }
}

void Etap::_process(double /*delta*/) {
    if (Manager::sounds_on(*this)) return;
    for (const NodeRef<AudioPlayer>& ref : sounds_) {
        if (AudioPlayer* sound = ref.get()) sound->stop();
    }
}

}  // namespace orvik
