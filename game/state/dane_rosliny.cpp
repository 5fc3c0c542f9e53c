#include "game/state/dane_rosliny.hpp"

#include <memory>

#include "engine/timer.hpp"
#include "game/state/manager_roslin.hpp"

namespace orvik {

DaneRosliny::DaneRosliny() : Node("DaneRosliny") {
    auto& timer = make_child<Timer>("GrowTimer");
    timer.set_wait_time(grow_interval);
    timer.timeout.connect(*this, [this] { _on_grow_timer_timeout(); });
    // Counts from the moment the record is placed in the tree.
    timer.start();
}

void DaneRosliny::ustaw_managera(ManagerRoslin& manager) { uchwyt_manager_ = manager.ref<ManagerRoslin>(); }

void DaneRosliny::_on_grow_timer_timeout() {
    if (!wzrost_) return;
    procent_wzrostu_ += szybkosc_wzrostu_;
    if (procent_wzrostu_ >= 1.0) {
        wzrost_ = false;
        widocznosc_zbieranie_ = true;
    }
}

DictionaryPtr DaneRosliny::dane_do_zapisu() const {
    auto value = std::make_shared<Dictionary>();
    value->set("nasiono", nasiono_);
    value->set("widocznosc_kopca", widocznosc_kopca_);
    value->set("widocznosc_rosliny", widocznosc_rosliny_);
    value->set("widocznosc_kopanie_kopca", widocznosc_kopanie_kopca_);
    value->set("widocznosc_sadzenie_nasion", widocznosc_sadzenie_nasion_);
    value->set("widocznosc_zbieranie", widocznosc_zbieranie_);
    value->set("procent_wzrostu", procent_wzrostu_);
    value->set("szybkosc_wzrostu", szybkosc_wzrostu_);
    value->set("wzrost", wzrost_);
    return value;
}

bool DaneRosliny::wczytaj_dane(const Dictionary& value, std::string* problem) {
    struct Flag {
        const char* name;
        bool DaneRosliny::*field;
    };
    static constexpr Flag flags[] = {
        {"widocznosc_kopca", &DaneRosliny::widocznosc_kopca_},
        {"widocznosc_rosliny", &DaneRosliny::widocznosc_rosliny_},
        {"widocznosc_kopanie_kopca", &DaneRosliny::widocznosc_kopanie_kopca_},
        {"widocznosc_sadzenie_nasion", &DaneRosliny::widocznosc_sadzenie_nasion_},
        {"widocznosc_zbieranie", &DaneRosliny::widocznosc_zbieranie_},
        {"wzrost", &DaneRosliny::wzrost_},
    };
    // Checked before anything is taken, so a bad value leaves the record whole.
    const auto fault = [&](std::string text) {
        if (problem) *problem = std::move(text);
        return false;
    };
    for (const Flag& flag : flags) {
        if (!value.get(flag.name).is_bool()) return fault(std::string("no true/false \"") + flag.name + "\"");
    }
    if (!value.get("procent_wzrostu").is_number()) return fault("no numeric \"procent_wzrostu\"");
    const Variant* seed = value.find("nasiono");
    if (seed && !seed->is_text()) return fault("\"nasiono\" is not a text");
    const Variant* speed = value.find("szybkosc_wzrostu");
    if (speed && !speed->is_number()) return fault("\"szybkosc_wzrostu\" is not a number");

    for (const Flag& flag : flags) this->*flag.field = value.get(flag.name).as_bool();
    procent_wzrostu_ = value.get("procent_wzrostu").as_real();
    if (seed) nasiono_ = seed->as_text();
    if (speed) szybkosc_wzrostu_ = speed->as_real();
    return true;
}

}  // namespace orvik
