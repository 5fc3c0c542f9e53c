/*
 * Takes a garden bed through digging, planting, growth and harvest by changing the flags of its
 * DaneRosliny record and drawing the parts from them. _ready finds and connects the parts, fetches
 * the record by id and draws once; _process then draws again every frame. The player's actions
 * write the record first and call _display afterwards, so the parts follow at once. Growth
 * progress is only read here, apart from its return to zero after a harvest. A bed without a
 * record ignores the player's actions.
 */
#include "game/farming/grzadka.hpp"

#include <optional>
#include <string>

#include "engine/base_button.hpp"
#include "engine/class_registry.hpp"
#include "engine/image_size.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/analytics/analytics.hpp"
#include "game/farming/choose_item_menu.hpp"
#include "game/farming/drop_crop_menu.hpp"
#include "game/farming/plant_data.hpp"
#include "game/farming/ripening_rules.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/state/item_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/item_handle.hpp"
#include "game/state/manager.hpp"
#include "game/state/manager_roslin.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {

namespace {

constexpr Color kOpaque{1.0, 1.0, 1.0, 1.0};

Color white_with_alpha(double alpha) { return {1.0, 1.0, 1.0, alpha}; }

void set_shown(CanvasItem* part, bool shown) {
    if (part) part->set_visible(shown);
}

// Gives no size when the node is outside the tree, when the services hold no image sizes or when
// the image name is empty, so callers must manage without one.
std::optional<ImageSize> image_size(const Node& node, const std::string& image) {
    ImageSizes* sizes = node.tree() ? node.tree()->services().images : nullptr;
    if (!sizes || image.empty()) return std::nullopt;
    return sizes->size_of(image);
}

}  // namespace

Grzadka::Grzadka() : Node2D("Grzadka") {}

// Scene files refer to settings and methods by these strings, so a changed string breaks the
// scenes that use it.
void Grzadka::register_class(ClassRegistry& registry) {
    registry.add<Grzadka>("Grzadka", "Node2D")
        .setting("id", &Grzadka::id)
        .setting("kopiec_texture", &Grzadka::kopiec_texture)
        .setting("bez_kopania", &Grzadka::bez_kopania)
        .setting("seed_type", SettingType::enumeration({"normal", "greenhouse", "tree", "event_rybny", "suszarnia"}),
                 &Grzadka::seed_type)
        .setting("narzedzie_do_kopania", &Grzadka::narzedzie_do_kopania)
        .setting("ulepszone_narzedzie", &Grzadka::ulepszone_narzedzie)
        .setting("maksimum_kopania", &Grzadka::maksimum_kopania)
        .setting("ulepszone_kopanie", &Grzadka::ulepszone_kopanie)
        .setting("punkt_srodka", &Grzadka::punkt_srodka)
        .setting("drop_event_id", &Grzadka::drop_event_id)
        .setting("event_type", SettingType::enumeration(event_type_names()), &Grzadka::event_type)
        .setting("harvest_sound", SettingType::Kind::Sound, &Grzadka::harvest_sound)
        .method("_on_KopanieKopca_ukonczone", &Grzadka::_on_KopanieKopca_ukonczone)
        .method("_on_SadzenieNasion_pressed", &Grzadka::_on_SadzenieNasion_pressed)
        .method("_on_DropButton_pressed", &Grzadka::_on_DropButton_pressed)
        .method("_on_Zbieranie_ukonczone", &Grzadka::_on_Zbieranie_ukonczone)
        .method("_set_data_from_seed", &Grzadka::_set_data_from_seed);
}

// The pointers kept here may be null when a scene lacks the part, so later code tests each before
// using it.
void Grzadka::_find_parts() {
    kopiec_ = find_part<Sprite>(*this, "Kopiec");
    roslina_ = find_part<Node2D>(*this, "Roslina");
    origin_ = find_part<Sprite>(*this, "Roslina/Origin");
    second_ = find_part<Sprite>(*this, "Roslina/Second");
    kopanie_kopca_ = find_part<UseItem>(*this, "KopanieKopca");
    sadzenie_nasion_ = find_part<BaseButton>(*this, "SadzenieNasion");
    drop_button_ = find_part<BaseButton>(*this, "DropButton");
    tyczka_ = find_part<Sprite>(*this, "Tyczka");
    // Only beds harvested by hand have one.
    zbieranie_ = get_node_as<GrabItem>("Zbieranie");
    // Beds of older scenes have no countdown; they grow the same, unseen.
    ripen_time_ = get_node_as<Node2D>("RipenTime");
    if (ripen_time_) ripen_time_label_ = find_part<Label>(*this, "RipenTime/Label");
    harvest_player_.attach(*this, "HarvestSound", harvest_sound);
}

void Grzadka::_connect_parts() {
    if (kopanie_kopca_) kopanie_kopca_->ukonczone.connect(*this, [this] { _on_KopanieKopca_ukonczone(); });
    if (sadzenie_nasion_) sadzenie_nasion_->pressed.connect(*this, [this] { _on_SadzenieNasion_pressed(); });
    // Only one way of harvesting is connected: a bed with a pile does not listen to its
    // DropButton, which _show_parts also keeps hidden.
    if (zbieranie_) {
        zbieranie_->ukonczone.connect(*this, [this] { _on_Zbieranie_ukonczone(); });
    } else if (drop_button_) {
        drop_button_->pressed.connect(*this, [this] { _on_DropButton_pressed(); });
    }
}

void Grzadka::_ready() {
    _find_parts();
    _connect_parts();
    Manager* manager = Manager::of(*this);
    ManagerRoslin* plants = manager ? manager->get_node_as<ManagerRoslin>("ManagerRoslin") : nullptr;
    if (id.empty()) {
        log::node_line(*this, "no id, so the bed has no plant record and stays still");
    } else if (!plants) {
        log::node_line(*this, "no plant store");
    } else {
        dane_uchwyt_ = plants->pobierz_dane(id).ref<DaneRosliny>();
    }
    // Only the picture goes. The mound node stays, because _set_data_from_seed places the plant at
    // its position.
    if (!kopiec_texture && kopiec_) kopiec_->set_texture("");
    _set_up_digging();
    // The setting is written into the record, and _show_parts reads it from there. Beds that share
    // a record therefore share this value, and the last one to become ready decides it.
    if (DaneRosliny* dane = dane_uchwyt()) dane->bez_kopania = bez_kopania;
    // The first picture already shows the record, not the scene's defaults.
    _display();
}

void Grzadka::_set_up_digging() {
    if (!kopanie_kopca_) return;
    NodeRef<ItemData> upgraded;
    // With no upgraded tool named, the reference stays empty and dig_run returns the bed's own
    // tool. With the default lengths, owning the better tool cuts a dig from 50 ticks to 4.
    if (!ulepszone_narzedzie.empty()) upgraded = fetch_item_handle(*this, ulepszone_narzedzie);
    // Decided on entry only: an upgraded tool gained later digs from the next visit on.
    const DigRun run = dig_run(digging(), upgraded.get());
    kopanie_kopca_->use_id = run.tool;
    kopanie_kopca_->max_progress = run.length;
    kopanie_kopca_->inicjalizuj();
}

BedDigging Grzadka::digging() const {
    return {.tool = narzedzie_do_kopania,
            .length = maksimum_kopania,
            .upgraded_tool = ulepszone_narzedzie,
            .upgraded_length = ulepszone_kopanie};
}

void Grzadka::_process(double /*delta*/) { _display(); }

// Runs every frame as well as after each action, so everything called from here must be harmless
// to repeat on an unchanged record.
void Grzadka::_display() {
    DaneRosliny* dane = dane_uchwyt();
    if (!dane) return;
    _show_parts(*dane);
    // Comes before the countdown, because this step fills in the plant definition and the growth
    // speed that the countdown reads.
    _set_data_from_seed();
    _show_time_to_ripen(*dane);
    // An empty Origin texture means that no plant view is built, so there is nothing to scale or
    // fade.
    if (origin_ && !origin_->texture().empty() && dane->dane_rosliny()) {
        wzrost(*dane);
        replace_texture(*dane);
    }
}

// Each part the bed has forms a group of its own, and the harvest is the pile if there is one,
// otherwise the button.
std::vector<std::vector<const Node*>> Grzadka::shown_alternatives() const {
    const Node* harvest = zbieranie_ ? static_cast<const Node*>(zbieranie_) : drop_button_;
    std::vector<std::vector<const Node*>> alternatives;
    for (const Node* part : {static_cast<const Node*>(kopanie_kopca_), static_cast<const Node*>(sadzenie_nasion_),
                             static_cast<const Node*>(ripen_time_), harvest}) {
        if (part) alternatives.push_back({part});
    }
    return alternatives;
}

void Grzadka::_show_parts(const DaneRosliny& dane) {
    // In a bed harvested by hand the pile is the harvest, and the harvest menu is never offered.
    CanvasItem* harvest = zbieranie_ ? static_cast<CanvasItem*>(zbieranie_) : drop_button_;
    if (zbieranie_) set_shown(drop_button_, false);
    set_shown(kopiec_, dane.widocznosc_kopca);
    set_shown(roslina_, dane.widocznosc_rosliny);
    set_shown(harvest, dane.widocznosc_zbieranie);
    bool planting = dane.widocznosc_sadzenie_nasion;
    if (dane.bez_kopania) {
        // The planting button stands in for the digging action whenever nothing else is offered.
        set_shown(kopanie_kopca_, false);
        // After a harvest by hand the record asks for digging and its planting flag is still
        // false. With neither plant nor crop showing, the button appears all the same, so a bed
        // without digging can be planted again.
        if (!dane.widocznosc_rosliny && !dane.widocznosc_zbieranie) planting = true;
    } else {
        set_shown(kopanie_kopca_, dane.widocznosc_kopanie_kopca);
    }
    // Set once, so an unchanged frame changes nothing that is drawn.
    set_shown(sadzenie_nasion_, planting);
}

void Grzadka::_show_time_to_ripen(const DaneRosliny& dane) {
    if (!ripen_time_) return;
    const bool growing = dane.widocznosc_rosliny && dane.wzrost && dane.dane_rosliny();
    ripen_time_->set_visible(growing);
    // The growth values are compared last, after the tests for a growing plant and a label, so
    // values met while the countdown is hidden do not count as shown.
    if (!growing || !ripen_time_label_ || !shown_growth_.changed(dane.procent_wzrostu, dane.szybkosc_wzrostu)) return;
    ripen_time_label_->set_text(
        ripening_time_text(dane.procent_wzrostu, dane.szybkosc_wzrostu, DaneRosliny::grow_interval));
}

// The seed picker also asks this for each item it offers, so finding no match is an ordinary null
// and is not logged here.
PlantData* Grzadka::_get_plant_data(std::string_view seed) const {
    if (!tree()) return nullptr;
    for (Node* member : tree()->nodes_in_group(PlantData::group)) {
        auto* plant = dynamic_cast<PlantData*>(member);
        if (plant && plant->need_seed == seed) return plant;
    }
    return nullptr;
}

// Keeps a definition the record already has, otherwise looks one up by seed. A miss is remembered
// with the seed and the version of the plant group, so the calls of later frames return early
// until one of them changes. A seed missing at version 7 is searched for again at version 8, but
// without a second log line.
bool Grzadka::_find_plant_definition(DaneRosliny& dane) {
    if (dane.dane_rosliny()) return true;
    if (!tree()) return false;
    const uint64_t version = tree()->group_version(PlantData::group);
    if (dane.nasiono == missing_definition_seed_ && version == missing_definition_version_) return false;
    if (PlantData* plant = _get_plant_data(dane.nasiono)) {
        dane.set_dane_rosliny(plant->ref<PlantData>());
        missing_definition_seed_.clear();
        return true;
    }
    if (dane.nasiono != missing_definition_seed_) {
        log::node_line(*this, "no PlantData grows from \"" + dane.nasiono + "\"; the seed stays, unseen");
    }
    missing_definition_seed_ = dane.nasiono;
    missing_definition_version_ = version;
    return false;
}

void Grzadka::_set_data_from_seed() {
    DaneRosliny* dane = dane_uchwyt();
    if (!dane || dane->nasiono.empty()) return;
    if (!_find_plant_definition(*dane)) return;
    // A filled Origin texture marks the view as built, which keeps the per-frame call from
    // building it again. The harvest empties the texture so that the next seed gets its own view.
    if (!origin_ || !second_ || !origin_->texture().empty()) return;
    const PlantData& plant = *dane->dane_rosliny();

    _build_stake(dane->nasiono);
    dane->szybkosc_wzrostu = plant.speed;

    origin_->set_texture(plant.plant_view);
    second_->set_texture(plant.second_view);
    // A plant that cross-faded before may have left the young image transparent; one that does
    // not cross-fade would then grow unseen.
    origin_->set_modulate(kOpaque);
    second_->set_modulate(white_with_alpha(0.0));
    origin_->set_scale({0.0, 0.0});
    second_->set_scale({0.0, 0.0});

    // The pivot: both images turn about the same point of the young plant's picture.
    Vec2 offset;
    if (const std::optional<ImageSize> size = image_size(*this, plant.plant_view)) {
        // With the default punkt_srodka of 0.5 and 0.5, a picture of 40 by 60 is moved by -20 and
        // -30, so its middle lies on the mound's position. When the size is unknown the offset
        // stays zero.
        offset = {-size->width * punkt_srodka.x, -size->height * punkt_srodka.y};
    }
    const Vec2 at = kopiec_ ? kopiec_->position() : Vec2{};
    for (Sprite* image : {origin_, second_}) {
        image->set_offset(offset);
        image->set_position(at);
    }
    // The record may hold a half-grown plant when the bed enters the scene, so the zero scale set
    // above is replaced at once by the size and fade of its present progress.
    wzrost(*dane);
    replace_texture(*dane);
}

void Grzadka::_build_stake(std::string_view seed) {
    if (!tyczka_) return;
    const ItemDataContainer* items = ItemDataContainer::of(*this);
    const ItemData* record = items ? items->get_item_data(seed) : nullptr;
    const std::string image = record ? record->tyczka_warzywna : std::string();
    // Set even when empty, so a seed without a stake removes the one left by the plant before it.
    tyczka_->set_texture(image);
    if (image.empty()) return;
    // Stands on the mound: the picture goes up by half its height.
    if (const std::optional<ImageSize> size = image_size(*this, image))
        tyczka_->set_offset({0.0, static_cast<double>(-(size->height / 2))});
}

// With change_size the scale runs from min_size to max_size along the progress: from 0.2 to 1.0,
// progress 0.5 gives 0.6 and progress 1.1 gives 1.08. Without it the plant has max_size from the
// start.
void Grzadka::wzrost(const DaneRosliny& dane) {
    const PlantData* plant = dane.dane_rosliny();
    if (!plant || !origin_ || !second_) return;
    // Not held to 1: a plant that ripened past it is drawn a little larger.
    const double size = plant->change_size
                            ? plant->min_size + (plant->max_size - plant->min_size) * dane.procent_wzrostu
                            : plant->max_size;
    origin_->set_scale({size, size});
    second_->set_scale({size, size});
}

// At progress 0.25 the young image has alpha 0.75 and the grown one 0.25. A plant without
// time_replace_texture keeps the values set when its view was built, with the grown image fully
// transparent.
void Grzadka::replace_texture(const DaneRosliny& dane) {
    const PlantData* plant = dane.dane_rosliny();
    if (!plant || !plant->time_replace_texture || !origin_ || !second_) return;
    origin_->set_modulate(white_with_alpha(1.0 - dane.procent_wzrostu));
    second_->set_modulate(white_with_alpha(dane.procent_wzrostu));
}

void Grzadka::_on_KopanieKopca_ukonczone() {
    DaneRosliny* dane = dane_uchwyt();
    if (!dane) return;
    // The mound shown from here on stays through planting and growth; _reset_after_harvest takes
    // it away.
    dane->widocznosc_kopca = true;
    dane->widocznosc_kopanie_kopca = false;
    dane->widocznosc_sadzenie_nasion = true;
    _display();
}

void Grzadka::_on_SadzenieNasion_pressed() {
    if (!dane_uchwyt()) return;
    auto* menu = tree() ? dynamic_cast<ChooseItemMenu*>(tree()->first_in_group(ChooseItemMenu::group)) : nullptr;
    if (!menu) {
        log::node_line(*this, std::string("no seed picker (group \"") + ChooseItemMenu::group + "\")");
        return;
    }
    // Must come before show_menu, which asks this bed how long each seed takes to ripen.
    menu->set_menu_parent(*this);
    menu->show_menu(seed_offer_of_bed(seed_type));
}

void Grzadka::_selected_item(ItemData& item) {
    DaneRosliny* dane = dane_uchwyt();
    // A bed sharing its record with another may be offered a seed after the other was planted:
    // the seed stays with the player.
    if (!dane || !dane->nasiono.empty()) return;
    dane->nasiono = item.id();
    // The picker has already refused an item with a count of zero, so there is one to take.
    item.remove(1);
    dane->widocznosc_sadzenie_nasion = false;
    dane->widocznosc_rosliny = true;
    dane->wzrost = true;
    // Reads the seed from the record, so nasiono has to be set by now. If no definition grows from
    // it, the seed stays in the record and later frames look again when the plant group changes.
    _set_data_from_seed();
    _display();
}

// Puts the record back to an undug bed, for both ways of harvesting. The planting flag is left
// alone, since _selected_item cleared it, and the stake is the caller's concern.
void Grzadka::_reset_after_harvest(DaneRosliny& dane) {
    dane.widocznosc_zbieranie = false;
    dane.widocznosc_kopca = false;
    dane.widocznosc_kopanie_kopca = true;
    dane.widocznosc_rosliny = false;
    dane.procent_wzrostu = 0.0;
    dane.nasiono.clear();
    // If the old definition stayed, _find_plant_definition would accept it for the next seed
    // without looking.
    dane.set_dane_rosliny({});
    dane.wzrost = false;
    if (origin_) origin_->set_texture("");
    if (second_) second_->set_texture("");
}

void Grzadka::_on_DropButton_pressed() {
    DaneRosliny* dane = dane_uchwyt();
    // Only a ripe plant is harvested: a bed sharing its record with another may still show a
    // button that the other's harvest has just used.
    if (!dane || !dane->widocznosc_zbieranie) return;
    auto* menu = tree() ? dynamic_cast<DropCropMenu*>(tree()->first_in_group(DropCropMenu::group)) : nullptr;
    if (!menu) {
        // The crop stays in the bed rather than being lost unseen.
        log::node_line(*this, std::string("no harvest menu (group \"") + DropCropMenu::group + "\")");
        return;
    }
    if (Analytics* analytics = Analytics::of(*this); analytics && !drop_event_id.empty()) {
        analytics->send_event(event_type, drop_event_id);
    }
    // Read before the reset, which clears both the definition and the seed name used in the log
    // line below.
    const PlantData* plant = dane->dane_rosliny();
    if (DropItemManager* drops = plant ? plant->get_drop_items_data() : nullptr) {
        menu->show_menu(*drops);
        harvest_player_.play(*this);
    } else {
        log::node_line(*this, "\"" + dane->nasiono + "\" has no harvest to give");
    }
    // Also runs when there was no drop table, so the bed becomes free either way. It clears the
    // ripe flag, and a second press is then turned away at the top instead of granting the crop
    // twice.
    _reset_after_harvest(*dane);
    // The reset asks for digging, so a bed without it is moved straight on to planting.
    if (dane->bez_kopania) {
        dane->widocznosc_kopanie_kopca = false;
        dane->widocznosc_sadzenie_nasion = true;
    }
    if (tyczka_) tyczka_->set_texture("");
    _display();
}

void Grzadka::_on_Zbieranie_ukonczone() {
    DaneRosliny* dane = dane_uchwyt();
    if (!dane) return;
    // The pile gave the crop piece by piece; the stake stays until the next seed brings its own.
    _reset_after_harvest(*dane);
    if (zbieranie_) zbieranie_->restart();
    _display();
}

}  // namespace orvik
