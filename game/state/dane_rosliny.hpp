#pragma once

#include <string>

#include "engine/node.hpp"
#include "engine/variant.hpp"

namespace orvik {

class ManagerRoslin;
class PlantData;

// The whole state of one garden bed, kept under the plant store so that it grows once a
// second wherever the player is.
class DaneRosliny : public Node {
public:
    DaneRosliny();
    std::string_view class_name() const override { return "DaneRosliny"; }

    static constexpr double grow_interval = 1.0;

    // The definition of the planted plant; the bed sets it again each time it is shown.
    PlantData* dane_rosliny() const { return dane_rosliny_.get(); }
    void set_dane_rosliny(NodeRef<PlantData> plant) { dane_rosliny_ = std::move(plant); }

    const std::string& nasiono() const { return nasiono_; }
    void set_nasiono(std::string seed) { nasiono_ = std::move(seed); }
    bool bez_kopania() const { return bez_kopania_; }
    void set_bez_kopania(bool on) { bez_kopania_ = on; }
    bool widocznosc_kopca() const { return widocznosc_kopca_; }
    void set_widocznosc_kopca(bool on) { widocznosc_kopca_ = on; }
    bool widocznosc_rosliny() const { return widocznosc_rosliny_; }
    void set_widocznosc_rosliny(bool on) { widocznosc_rosliny_ = on; }
    bool widocznosc_kopanie_kopca() const { return widocznosc_kopanie_kopca_; }
    void set_widocznosc_kopanie_kopca(bool on) { widocznosc_kopanie_kopca_ = on; }
    bool widocznosc_sadzenie_nasion() const { return widocznosc_sadzenie_nasion_; }
    void set_widocznosc_sadzenie_nasion(bool on) { widocznosc_sadzenie_nasion_ = on; }
    bool widocznosc_zbieranie() const { return widocznosc_zbieranie_; }
    void set_widocznosc_zbieranie(bool on) { widocznosc_zbieranie_ = on; }
    double szybkosc_wzrostu() const { return szybkosc_wzrostu_; }
    void set_szybkosc_wzrostu(double speed) { szybkosc_wzrostu_ = speed; }
    double procent_wzrostu() const { return procent_wzrostu_; }
    void set_procent_wzrostu(double growth) { procent_wzrostu_ = growth; }
    bool wzrost() const { return wzrost_; }
    void set_wzrost(bool on) { wzrost_ = on; }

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
    std::string nasiono_;
    bool bez_kopania_ = false;
    bool widocznosc_kopca_ = false;
    bool widocznosc_rosliny_ = false;
    bool widocznosc_kopanie_kopca_ = true;
    bool widocznosc_sadzenie_nasion_ = false;
    bool widocznosc_zbieranie_ = false;
    double szybkosc_wzrostu_ = 0.1;
    double procent_wzrostu_ = 0.0;
    bool wzrost_ = false;
    NodeRef<ManagerRoslin> uchwyt_manager_;
};

}  // namespace orvik
