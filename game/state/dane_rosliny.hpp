#pragma once

#include <string>

#include "engine/node.hpp"
#include "engine/variant.hpp"

namespace orvik {

class ClassRegistry;
class ManagerRoslin;
class PlantData;

// The whole state of one garden bed, kept under the plant store so that it grows once a
// second wherever the player is.
class DaneRosliny : public Node {
public:
    DaneRosliny();
    std::string_view class_name() const override { return "DaneRosliny"; }

    static void register_class(ClassRegistry& registry);

    static constexpr double grow_interval = 1.0;

    // Designer settings.
    std::string nasiono;
    bool bez_kopania = false;
    bool widocznosc_kopca = false;
    bool widocznosc_rosliny = false;
    bool widocznosc_kopanie_kopca = true;
    bool widocznosc_sadzenie_nasion = false;
    bool widocznosc_zbieranie = false;
    double szybkosc_wzrostu = 0.1;
    double procent_wzrostu = 0.0;
    bool wzrost = false;

    // The definition of the planted plant; the bed sets it again each time it is shown.
    PlantData* dane_rosliny() const { return dane_rosliny_.get(); }
    void set_dane_rosliny(NodeRef<PlantData> plant) { dane_rosliny_ = std::move(plant); }

    ManagerRoslin* uchwyt_manager() const { return uchwyt_manager_.get(); }
    void ustaw_managera(ManagerRoslin& manager);

    // The nine saved fields, named and ordered as in the plant file.
    DictionaryPtr dane_do_zapisu() const;
    // Takes a plant-file value. "nasiono" and "szybkosc_wzrostu" are optional; a value that
    // lacks a required member (or has one of the wrong type) is not taken at all: false, with
    // the fault in `problem`.
    bool wczytaj_dane(const Dictionary& value, std::string* problem = nullptr);

private:
    void _on_grow_timer_timeout();

    NodeRef<PlantData> dane_rosliny_;
    NodeRef<ManagerRoslin> uchwyt_manager_;
};

}  // namespace orvik
