#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/node_2d.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/farming/choose_item_menu.hpp"
#include "game/farming/drop_crop_menu.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/state/dane_rosliny.hpp"
#include "game/widgets/craft_menu_select_tool_item.hpp"
#include "game/work/button_bar.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"
#include "tests/support/component_world.hpp"

namespace orvik::testing {

// A farm in a game world: the real bed, menu and tile scenes of the game's content, the layout
// and analytics services, image sizes, and the records a bed reads. A spade digs; an upgraded
// spade exists but is not owned. Corn seeds (two, with a stick for a stake) grow into corn, which
// cross-fades into an onion picture and whose harvest always gives two corn and one onion.
// Mushrooms are no seeds but can be dried.
class FarmWorld : public ComponentWorld {
public:
    FarmWorld()
        : energy(add_item("akcja", 100, 100)),
          spade(add_tool("lopata", 1)),
          better_spade(add_tool("zlota_lopata", 0)),
          corn_seeds(add_seed("nasiona_kukurydzy", 2, ItemData::SEED_TYPE::normal)),
          corn(add_item("kukurydza", 0)),
          onion(add_item("cebula", 0)),
          mushroom(add_item("muschroom", 0)),
          farm(tree.root().make_child<Node2D>("Farm")),
          corn_plant(add_plant("nasiona_kukurydzy")),
          seed_picker(add_menu<ChooseItemMenu>("scenes/components/choose_item_menu.json")),
          harvest_menu(add_menu<DropCropMenu>("scenes/components/drop_crop_menu.json")) {
        add_item("punkty_narzedzi", 0);
        add_item("ulepszenie_narzedzi", 0);
        add_item("autoklik", 0, 5);
        add_item("autoklik_wlacz_wylacz", 1);
        corn_seeds.tyczka_warzywna = "images/items/patyk.png";
        corn.texture = "images/items/kukurydza.png";
        onion.texture = "images/items/cebula.png";
        mushroom.mozna_suszyc = true;
        EngineServices services = tree.services();
        services.loader = &content;  // the menus make their tiles from the game's tile scene
        tree.set_services(services);
        log.clear();  // the analytics service's word about its missing keys
    }

    // A bed of the game's component scene under the farm, set up by `configure` before it enters.
    Grzadka& place_bed(const std::function<void(Grzadka&)>& configure = {}) {
        auto bed = instance<Grzadka>("scenes/components/grzadka.json");
        bed->id = "grzadka_1";
        if (configure) configure(*bed);
        return farm.add_child(std::move(bed));
    }

    // A grab pile of `count` corn named Zbieranie, for a bed harvested by hand.
    static void add_pile(Grzadka& bed, SceneLoader& loader, int64_t count) {
        std::unique_ptr<Node> pile = loader.instantiate("scenes/components/grab_item.json");
        pile->set_name("Zbieranie");
        auto& grab = dynamic_cast<GrabItem&>(*pile);
        grab.id = "kukurydza";
        grab.count = count;
        bed.add_child(std::move(pile));
    }

    ItemData& add_tool(const std::string& id, int64_t count) {
        ItemData& tool = add_item(id, count);
        tool.type = ItemData::ITEM_TYPE::tools;
        tool.max_durability = 40;
        tool.durability = 40;
        tool.texture = "images/items/lopata.png";
        return tool;
    }
    ItemData& add_seed(const std::string& id, int64_t count, ItemData::SEED_TYPE seed_type) {
        ItemData& seed = add_item(id, count);
        seed.type = ItemData::ITEM_TYPE::seeds;
        seed.seed_type = seed_type;
        seed.texture = "images/items/nasiona_kukurydzy.png";
        return seed;
    }
    PlantData& add_plant(const std::string& seed) {
        auto& plant = farm.make_child<PlantData>();
        plant.need_seed = seed;
        plant.speed = 0.1;
        plant.time_replace_texture = true;
        plant.plant_view = "images/items/kukurydza.png";
        plant.second_view = "images/items/cebula.png";
        auto& drops = plant.make_child<DropItemManager>();
        drops.set_name("DropItems");
        drops.get_min_count = 0;
        drops.get_max_count = 0;
        drops.set_fixed_seed(7);
        for (auto [id, always] : {std::pair{"kukurydza", 2}, std::pair{"cebula", 1}}) {
            auto& entry = drops.make_child<DropItemData>();
            entry.id = id;
            entry.set_always_count(always);
        }
        return plant;
    }

    template <class T>
    T& add_menu(const std::string& file) {
        return farm.add_child(instance<T>(file));
    }

    // The parts of a bed that are shown now, by name, in the bed's order.
    static std::vector<std::string> shown_parts(const Grzadka& bed) {
        std::vector<std::string> shown;
        for (const char* name : {"Kopiec", "Roslina", "KopanieKopca", "SadzenieNasion", "DropButton", "Zbieranie"}) {
            if (auto* item = bed.get_node_as<CanvasItem>(name); item && item->visible()) shown.emplace_back(name);
        }
        return shown;
    }

    // A tap on the press area's centre, as a player makes it, and the frame after it.
    void tap(const BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        tree.step(1.0 / 60.0);
    }
    void tap_tile(const TileGridMenu& menu, size_t index) {
        tap(part<BaseButton>(*menu.tiles().at(index), "SelectButton"));
    }
    // A whole digging run at auto-click level 0: the press that starts it, a press for each tick
    // up to the finishing one, and the frames that end the press block.
    void dig(const Grzadka& bed) {
        auto& action = part<UseItem>(bed, "KopanieKopca");
        for (int i = 0; i < action.max_progress + 2; ++i) action.active_bar()->_on_Button_pressed();
        step_seconds(0.2);
    }

    // The analytics events sent, by the ids the game gave them.
    std::vector<std::string> sent_events() const {
        std::vector<std::string> ids;
        for (const std::string& line : log.lines()) {
            if (line.starts_with("send event: ")) ids.push_back(line.substr(12));
        }
        return ids;
    }

    ItemData& energy;
    ItemData& spade;
    ItemData& better_spade;
    ItemData& corn_seeds;
    ItemData& corn;
    ItemData& onion;
    ItemData& mushroom;
    Node2D& farm;
    PlantData& corn_plant;
    ChooseItemMenu& seed_picker;
    DropCropMenu& harvest_menu;
};

class FarmingTest : public ::testing::Test, public FarmWorld {};

}  // namespace orvik::testing
