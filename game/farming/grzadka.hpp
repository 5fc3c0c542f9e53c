#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/analytics/event_type.hpp"
#include "game/farming/digging_rules.hpp"
#include "game/farming/seed_offer_rules.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/widgets/part_sound.hpp"
#include "game/widgets/shown_alternatives.hpp"

namespace orvik {

class BaseButton;
class ClassRegistry;
class DaneRosliny;
class GrabItem;
class ItemData;
class Label;
class PlantData;
class Sprite;
class UseItem;

// A garden bed: dug with a tool, planted with a seed from the seed picker, grown and harvested.
// It keeps nothing itself: its state is its plant-state record in the plant store, which grows
// once a second wherever the player is; the bed shows the record every frame and changes it on
// the player's actions.
// Parts, by name: the mound `Kopiec`; the plant `Roslina` with its young and grown images
// `Origin` and `Second`; the digging action `KopanieKopca`; the buttons `SadzenieNasion`
// (planting) and `DropButton` (harvest); the stake `Tyczka`; and, in a bed harvested by hand, the
// grab pile `Zbieranie`, which then stands in for the harvest button; `HarvestSound`, which plays
// `harvest_sound` when the harvest button gives the crop; and, when the scene has it, the
// countdown `RipenTime` with its `Label`, shown while the plant grows. The bed connects its parts
// itself.
class Grzadka : public Node2D, public ShownAlternatives {
public:
    // The kinds of items a bed takes (game/farming/seed_offer_rules.hpp).
    using SEED_TYPE = BedKind;

    Grzadka();
    std::string_view class_name() const override { return "Grzadka"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
    bool kopiec_texture = true;
    bool bez_kopania = false;
    SEED_TYPE seed_type = SEED_TYPE::normal;
    std::string narzedzie_do_kopania;
    std::string ulepszone_narzedzie;
    int maksimum_kopania = 50;
    int ulepszone_kopanie = 4;
    Vec2 punkt_srodka{0.5, 0.5};
    std::string drop_event_id;
    EventType event_type = EventType::get_crops;
    std::string harvest_sound;  // empty: the stream the component scene gives `HarvestSound`

    // How the bed is dug, by the rule of game/farming/digging_rules.hpp.
    BedDigging digging() const;

    // The bed's plant-state record, fetched when the bed enters the play scene; null for a bed
    // without an id.
    DaneRosliny* dane_uchwyt() const { return dane_uchwyt_.get(); }

    void _on_KopanieKopca_ukonczone();
    void _on_SadzenieNasion_pressed();
    void _on_DropButton_pressed();
    void _on_Zbieranie_ukonczone();
    // The seed picker's choice: the item is planted and one of it is taken.
    void _selected_item(ItemData& item);

    // The growth display: the plant's scale, and its cross-fade from the young to the grown image.
    void wzrost(const DaneRosliny& dane);
    void replace_texture(const DaneRosliny& dane);
    // Builds the plant view from the record's seed, unless it is built already.
    void _set_data_from_seed();
    // The first plant definition of the play scene that grows from the seed.
    PlantData* _get_plant_data(std::string_view seed) const;

    // Dig, plant, the growing plant's countdown and the harvest: one at a time.
    std::vector<std::vector<const Node*>> shown_alternatives() const override;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _find_parts();
    void _connect_parts();
    void _set_up_digging();
    void _display();
    void _show_parts(const DaneRosliny& dane);
    void _show_time_to_ripen(const DaneRosliny& dane);
    bool _find_plant_definition(DaneRosliny& dane);
    void _build_stake(std::string_view seed);
    void _reset_after_harvest(DaneRosliny& dane);

    NodeRef<DaneRosliny> dane_uchwyt_;

    Sprite* kopiec_ = nullptr;
    Node2D* roslina_ = nullptr;
    Sprite* origin_ = nullptr;
    Sprite* second_ = nullptr;
    UseItem* kopanie_kopca_ = nullptr;
    BaseButton* sadzenie_nasion_ = nullptr;
    BaseButton* drop_button_ = nullptr;
    Sprite* tyczka_ = nullptr;
    GrabItem* zbieranie_ = nullptr;
    Node2D* ripen_time_ = nullptr;
    Label* ripen_time_label_ = nullptr;
    LastShown<double, double> shown_growth_;
    PartSound harvest_player_;

    // A seed without a plant definition is reported once, and looked for again only when the
    // definitions of the scene change.
    std::string missing_definition_seed_;
    uint64_t missing_definition_version_ = 0;
};

}  // namespace orvik
