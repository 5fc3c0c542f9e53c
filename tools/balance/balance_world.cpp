#include "tools/balance/balance_world.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/use_item.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/catalogue/drop_item_manager.hpp"
#include "game/missions/mission_data.hpp"
#include "game/places/place_data.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/farming/grzadka.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/farming/plant_data.hpp"
#include "game/crafting/crafting_button.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/item_ids.hpp"

namespace fs = std::filesystem;

namespace orvik::balance {

namespace {

constexpr const char* kPlayScenes = "scenes/play";

// The play scenes in name order, so the route reads the same on every file system.
std::vector<fs::path> play_scene_files(const fs::path& content_dir) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(content_dir / kPlayScenes, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool BalanceWorld::load(const fs::path& content_dir, std::string& fault) {
    CommandLine line;
    line.content_dir = content_dir;
    // Nothing is saved: a slot is never started. The folder only has to exist for the app.
    line.data_dir = fs::temp_directory_path();
    line.shared_dir = fs::temp_directory_path();
    line.headless = true;
    app_ = std::make_unique<App>(line);
    if (!app_->build_globals()) {
        fault = "the global services do not load from " + content_dir.string();
        return false;
    }
    Node& root = app_->tree().root();
    auto* data = DataManager::of(root);
    items_ = ItemDataContainer::of(root);
    if (!data || !items_) {
        fault = "no DataManager or item store among the global services";
        return false;
    }
    data->load_data();
    catalogue_ = &Catalogue::of(*data);
    const Catalogue& catalogue = *catalogue_;
    for (const auto& [id, station] : catalogue.all<CraftData>()) {
        for (const auto& child : station->children()) {
            if (const auto* recipe = dynamic_cast<const CraftItemData*>(child.get())) recipes_.push_back(recipe);
        }
    }
    // The route: the places in the order a new player reaches them, as their records were read.
    for (const auto& [id, place] : catalogue.all<PlaceData>()) places_.push_back(place);
    SceneLoader* loader = app_->tree().services().loader;
    for (const fs::path& file : play_scene_files(content_dir)) {
        const std::string path = (fs::path(kPlayScenes) / file.filename()).generic_string();
        std::unique_ptr<Node> scene = loader->instantiate(path);
        if (!scene) {
            fault = "the play scene " + path + " does not load";
            return false;
        }
        const std::string name = file.stem().string();
        _collect(name, *scene);
        _collect_beds(name, *scene);
        scenes_.push_back(std::move(scene));
    }
    return true;
}

void BalanceWorld::_collect(const std::string& scene, const Node& node) {
    if (const auto* work = dynamic_cast<const UseItem*>(&node)) {
        if (!work->ukoncz_etap && !work->get_id.empty() && work->received_count > 0) works_.push_back({scene, work});
    } else if (const auto* pile = dynamic_cast<const GrabItem*>(&node)) {
        piles_.push_back({scene, pile});
    } else if (const auto* counter = dynamic_cast<const BuySell*>(&node)) {
        counters_.push_back({scene, counter});
    } else if (const auto* exchange = dynamic_cast<const ExchangeItem*>(&node)) {
        if (!exchange->ukoncz_etap) exchanges_.push_back({scene, exchange});
    } else if (const auto* spot = dynamic_cast<const LowienieRyb*>(&node)) {
        // Which fish bites is drawn; the route counts on the first of a scene's fish alone.
        const bool first = std::none_of(fishing_.begin(), fishing_.end(), [&](const auto& fish) { return fish.scene == scene; });
        if (first) fishing_.push_back({scene, spot});
    } else if (const auto* site = dynamic_cast<const ManagerEtapow*>(&node)) {
        buildings_.push_back({scene, site});
    } else if (const auto* bed = dynamic_cast<const Grzadka*>(&node)) {
        beds_.push_back({scene, bed});
    } else if (const auto* station = dynamic_cast<const CraftingButton*>(&node)) {
        stations_.push_back({scene, station});
    }
    for (const auto& child : node.children()) _collect(scene, *child);
}

// A plant grows in the beds of its own scene whose kind its seed asks for.
void BalanceWorld::_collect_beds(const std::string& scene, const Node& node) {
    if (const auto* plant = dynamic_cast<const PlantData*>(&node)) {
        const ItemData* seed = item(plant->need_seed);
        Crop crop{scene, plant, dynamic_cast<const DropItemManager*>(plant->find_child("DropItems")), 0, 0};
        for (const Placed<Grzadka>& bed : beds_) {
            if (bed.scene != scene || !seed || static_cast<int>(bed.node->seed_type) != static_cast<int>(seed->seed_type)) continue;
            if (crop.beds++ == 0) crop.dig_taps = bed.node->bez_kopania ? 0 : bed.node->maksimum_kopania;
        }
        crops_.push_back(crop);
    }
    for (const auto& child : node.children()) _collect_beds(scene, *child);
}

ItemData* BalanceWorld::item(const std::string& id) const { return items_ ? items_->get_item_data(id) : nullptr; }

int64_t BalanceWorld::upgrade_level() const { return tool_upgrade_level(item(std::string(item_ids::tool_upgrade))); }

const MissionData* BalanceWorld::giver(const std::string& id) const { return catalogue_->find<MissionData>(id); }

Placed<ManagerEtapow> BalanceWorld::building(const std::string& id) const {
    for (const Placed<ManagerEtapow>& site : buildings_) {
        if (site.node->id == id) return site;
    }
    return {};
}

const EconomyItemData* BalanceWorld::economy(const std::string& id) const { return catalogue_->find<EconomyItemData>(id); }

std::string BalanceWorld::station_scene(const std::string& station) const {
    for (const Placed<CraftingButton>& button : stations_) {
        if (button.node->crafting_menu_name == station) return button.scene;
    }
    return station;
}

std::string BalanceWorld::station_of(const CraftItemData& recipe) const {
    const auto* station = dynamic_cast<const CraftData*>(recipe.parent());
    return station ? station->id : std::string();
}

}  // namespace orvik::balance
