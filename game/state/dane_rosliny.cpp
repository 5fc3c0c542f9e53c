/*
 * Keeps one garden bed's growth state, advances it by timer ticks and turns it into a dictionary
 * and back. The constructor's timer calls the tick handler, which changes nothing while `wzrost`
 * is false. The tick that reaches ripeness clears `wzrost` and raises `widocznosc_zbieranie`, so
 * growth ends by itself. Saving and loading use the same keys, and `bez_kopania` is a setting that
 * stays out of the saved data.
 */
#include "game/state/dane_rosliny.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/timer.hpp"
#include "game/state/growth_rules.hpp"
#include "game/state/manager_roslin.hpp"

namespace orvik {

DaneRosliny::DaneRosliny() : Node("DaneRosliny") {
    auto& timer = make_child<Timer>("GrowTimer");
    timer.set_wait_time(grow_interval);
    timer.timeout.connect(*this, [this] { _on_grow_timer_timeout(); });
    // Counts from the moment the record is placed in the tree.
    timer.start();
}

void DaneRosliny::register_class(ClassRegistry& registry) {
    registry.add<DaneRosliny>("DaneRosliny", "Node")
        .setting("nasiono", &DaneRosliny::nasiono)
        .setting("bez_kopania", &DaneRosliny::bez_kopania)
        .setting("widocznosc_kopca", &DaneRosliny::widocznosc_kopca)
        .setting("widocznosc_rosliny", &DaneRosliny::widocznosc_rosliny)
        .setting("widocznosc_kopanie_kopca", &DaneRosliny::widocznosc_kopanie_kopca)
        .setting("widocznosc_sadzenie_nasion", &DaneRosliny::widocznosc_sadzenie_nasion)
        .setting("widocznosc_zbieranie", &DaneRosliny::widocznosc_zbieranie)
        .setting("szybkosc_wzrostu", &DaneRosliny::szybkosc_wzrostu)
        .setting("procent_wzrostu", &DaneRosliny::procent_wzrostu)
        .setting("wzrost", &DaneRosliny::wzrost);
}

void DaneRosliny::ustaw_managera(ManagerRoslin& manager) { uchwyt_manager_ = manager.ref<ManagerRoslin>(); }

// The timer keeps firing for an empty or ripe bed, so `wzrost` alone decides whether a tick
// counts.
void DaneRosliny::_on_grow_timer_timeout() {
    if (!wzrost) return;
    // The share is a running sum of doubles, not a multiple of the speed: ten ticks of 0.1 give
    // 0.9999999999999999, so a bed starting at 0 ripens on the eleventh tick.
    procent_wzrostu = grown_after_tick(procent_wzrostu, szybkosc_wzrostu);
    if (is_ripe(procent_wzrostu)) {
        // Without this the share would climb further on each later tick; it stays at the value
        // that crossed 1, which may be a little above it.
        wzrost = false;
        widocznosc_zbieranie = true;
    }
}

DictionaryPtr DaneRosliny::dane_do_zapisu() const {
    auto value = std::make_shared<Dictionary>();
    value->reserve(9);
    value->set("nasiono", nasiono);
    value->set("widocznosc_kopca", widocznosc_kopca);
    value->set("widocznosc_rosliny", widocznosc_rosliny);
    value->set("widocznosc_kopanie_kopca", widocznosc_kopanie_kopca);
    value->set("widocznosc_sadzenie_nasion", widocznosc_sadzenie_nasion);
    value->set("widocznosc_zbieranie", widocznosc_zbieranie);
    value->set("procent_wzrostu", procent_wzrostu);
    value->set("szybkosc_wzrostu", szybkosc_wzrostu);
    value->set("wzrost", wzrost);
    return value;
}

bool DaneRosliny::wczytaj_dane(const Dictionary& value, std::string* problem) {
    struct Flag {
        const char* name;
        bool DaneRosliny::*field;
    };
    // The check and the assignment both walk this table, so a flag added here is required and
    // loaded, but `dane_do_zapisu` must write it too or saved records will be refused.
    static constexpr Flag flags[] = {
        {"widocznosc_kopca", &DaneRosliny::widocznosc_kopca},
        {"widocznosc_rosliny", &DaneRosliny::widocznosc_rosliny},
        {"widocznosc_kopanie_kopca", &DaneRosliny::widocznosc_kopanie_kopca},
        {"widocznosc_sadzenie_nasion", &DaneRosliny::widocznosc_sadzenie_nasion},
        {"widocznosc_zbieranie", &DaneRosliny::widocznosc_zbieranie},
        {"wzrost", &DaneRosliny::wzrost},
    };
    // Checked before anything is taken, so a bad value leaves the record whole.
    const auto fault = [&](std::string text) {
        // Callers may pass no `problem`; the refusal then shows only in the return value.
        if (problem) *problem = std::move(text);
        return false;
    };
    for (const Flag& flag : flags) {
        if (!value.get(flag.name).is_bool()) return fault(std::string("no true/false \"") + flag.name + "\"");
    }
    if (!value.get("procent_wzrostu").is_number()) return fault("no numeric \"procent_wzrostu\"");
    // A null pointer means the optional member is absent, which is accepted; a present one must
    // still have the right type.
    const Variant* seed = value.find("nasiono");
    if (seed && !seed->is_text()) return fault("\"nasiono\" is not a text");
    const Variant* speed = value.find("szybkosc_wzrostu");
    if (speed && !speed->is_number()) return fault("\"szybkosc_wzrostu\" is not a number");

    for (const Flag& flag : flags) this->*flag.field = value.get(flag.name).as_bool();
    procent_wzrostu = value.get("procent_wzrostu").as_real();
    // An absent optional member leaves the record's present value standing rather than resetting
    // it to the default.
    if (seed) nasiono = seed->as_text();
    if (speed) szybkosc_wzrostu = speed->as_real();
    return true;
}

}  // namespace orvik
