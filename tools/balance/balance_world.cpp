/*
 * Turns the loaded game content into lookup tables that answer where an item can be made, caught,
 * grown or bought, and in which scene. Loading fills everything in one pass: the scene trees yield
 * buildings, stations and mission givers, then each conversion gets a scene, and those a player
 * can count on are indexed by the items they give. The remaining methods only read these tables or
 * the content's records. The tables hold pointers into the stored conversions, so that list must
 * stay unchanged once loading is done.
 */
#include "tools/balance/balance_world.hpp"

#include <algorithm>
#include <set>

#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/construction/manager_etapow.hpp"
#include "game/crafting/craft_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/crafting/crafting_button.hpp"
#include "game/missions/mission_activator.hpp"
#include "game/missions/mission_data.hpp"
#include "game/places/place_data.hpp"
#include "game/state/item_data_container.hpp"
#include "game/state/item_ids.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/use_item.hpp"

namespace fs = std::filesystem;

namespace orvik::balance {

// The content must load before the chapter goals are read from its main scene; if either step
// fails, the tables below stay unfilled. Places, sites and crops are appended, so this expects a
// fresh object.
bool BalanceWorld::load(const fs::path& content_dir, std::string& fault) {
    if (!content_.load(content_dir, fault) || !read_chapter_goals(content_.main_scene(), chapters_, fault))
        return false;
    const Catalogue& catalogue = content_.catalogue();
    // The route: the places in the order a new player reaches them, as their records were read.
    for (const auto& [id, place] : catalogue.all<PlaceData>()) places_.push_back(place);

    WorldConversions world;
    world.collect(LoadedContent::manager_file, content_.manager());
    for (const Catalogue::DataScene& scene : catalogue.data_scenes()) world.collect(scene.path, *scene.top);
    std::map<std::string, std::string> play_scene_of_file;
    // Stations have to be collected here, before the conversions are walked, because a recipe's
    // scene is looked up among them.
    for (const LoadedContent::PlayScene& scene : content_.play_scenes()) {
        world.collect(scene.file, *scene.top);
        _collect_sites(scene.name, *scene.top);
        play_scene_of_file[scene.file] = scene.name;
    }
    // Stored in the member before any address is taken: the scene map, the sources, the catches
    // and the crops' beds all point into this list.
    conversions_ = world.conversions();

    std::vector<const Conversion*> usable;
    std::set<const ManagerLowienia*> spots_seen;
    for (const Conversion& conversion : conversions_) {
        const auto* recipe = conversion.as<conversion::Recipe>();
        const auto file = play_scene_of_file.find(conversion.file);
        // A recipe belongs where its station's button stands, whatever file it was read from. Any
        // other conversion takes the scene of its file, or an empty name when that file is not a
        // play scene.
        const std::string scene = recipe                             ? station_scene(station_of(*recipe->recipe))
                                  : file == play_scene_of_file.end() ? std::string()
                                                                     : file->second;
        scenes_[&conversion] = scene;
        if (const auto* bed = conversion.as<conversion::Bed>()) {
            auto crop =
                std::find_if(crops_.begin(), crops_.end(), [&](const Crop& c) { return c.plant == bed->plant; });
            // Beds with the same plant share one crop, which keeps the first bed's scene. Three
            // beds of one plant give one usable source and a crop with three beds.
            if (crop == crops_.end()) {
                crops_.push_back({scene, bed->plant, {}});
                usable.push_back(&conversion);
                // Adding to the vector may move its elements, so the iterator is taken afresh.
                crop = crops_.end() - 1;
            }
            crop->beds.push_back(bed);
        } else if (const auto* fishing = conversion.as<conversion::Fishing>()) {
            // Which fish bites is drawn; the route counts on each spot's first, the commonest.
            if (spots_seen.insert(fishing->spot).second) {
                usable.push_back(&conversion);
                catches_.push_back(&conversion);
            }
        } else if (const auto* meal = conversion.as<conversion::Meal>()) {
            // Meals are only noted as edible; they never become a source of an item.
            edible_.insert(meal->food->id());
        } else if (_counts_on(conversion, scene)) {
            usable.push_back(&conversion);
        }
    }
    _index(usable);
    return true;
}

// An empty scene means the player has nowhere to use the conversion, so it is refused whatever its
// kind.
bool BalanceWorld::_counts_on(const Conversion& conversion, const std::string& scene) const {
    // A stage's own work and offers are the building's steps, not ways to make what they give.
    if (const auto* work = conversion.as<conversion::Work>()) return !work->action->ukoncz_etap && !scene.empty();
    if (const auto* exchange = conversion.as<conversion::Exchange>())
        return !exchange->offer->ukoncz_etap && !scene.empty();
    const bool placed = conversion.as<conversion::Counter>() || conversion.as<conversion::Pile>() ||
                        conversion.as<conversion::Recipe>();
    return placed && !scene.empty();
}

void BalanceWorld::_index(const std::vector<const Conversion*>& usable) {
    for (const Conversion* conversion : usable) {
        // The set keeps a conversion that gives the same item twice from being listed twice under
        // it: gives of a, a, b add one entry to a and one to b.
        std::set<std::string> ids(conversion->gives.begin(), conversion->gives.end());
        for (const std::string& id : ids) sources_[id].push_back(conversion);
    }
}

void BalanceWorld::_collect_sites(const std::string& scene, const Node& node) {
    if (const auto* site = dynamic_cast<const ManagerEtapow*>(&node)) {
        buildings_.push_back({scene, site});
    } else if (const auto* station = dynamic_cast<const CraftingButton*>(&node)) {
        stations_.push_back({scene, station});
    } else if (const auto* giver = dynamic_cast<const MissionActivator*>(&node)) {
        givers_.push_back({scene, giver});
    }
    // Children are searched even below a node that matched, so nested sites are found, parents
    // first.
    for (const auto& child : node.children()) _collect_sites(scene, *child);
}

ItemData* BalanceWorld::item(const std::string& id) const { return content_.items().get_item_data(id); }

int64_t BalanceWorld::upgrade_level() const { return tool_upgrade_level(item(std::string(item_ids::tool_upgrade))); }

const MissionData* BalanceWorld::giver(const std::string& id) const {
    return content_.catalogue().find<MissionData>(id);
}

const EconomyItemData* BalanceWorld::economy(const std::string& id) const {
    return content_.catalogue().find<EconomyItemData>(id);
}

// The first building with the id wins; an unknown id gives an empty result, so check its node
// before use.
Placed<ManagerEtapow> BalanceWorld::building(const std::string& id) const {
    for (const Placed<ManagerEtapow>& site : buildings_) {
        if (site.node->id == id) return site;
    }
    return {};
}

std::string BalanceWorld::giver_scene(const std::string& id) const {
    for (const Placed<MissionActivator>& giver : givers_) {
        if (giver.node->id == id) return giver.scene;
    }
    return {};
}

const std::vector<const Conversion*>& BalanceWorld::sources_of(const std::string& id) const {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<const Conversion*> none;
    const auto found = sources_.find(id);
    return found == sources_.end() ? none : found->second;
}

// Looked up by address: pass a conversion from this world's own list, since a copy makes the
// lookup throw.
const std::string& BalanceWorld::scene_of(const Conversion& conversion) const { return scenes_.at(&conversion); }

// Beds are matched by address, not by plant, so the argument must be a bed held by this world; the
// search result is used without a check for no match.
const Crop& BalanceWorld::crop_of(const conversion::Bed& bed) const {
    return *std::find_if(crops_.begin(), crops_.end(), [&](const Crop& crop) {
        return std::find(crop.beds.begin(), crop.beds.end(), &bed) != crop.beds.end();
    });
}

std::string BalanceWorld::station_scene(const std::string& station) const {
    for (const Placed<CraftingButton>& button : stations_) {
        if (button.node->crafting_menu_name == station) return button.scene;
    }
    return {};
}

// A recipe's station is its parent node; under any other parent the id is empty.
std::string BalanceWorld::station_of(const CraftItemData& recipe) const {
    const auto* station = dynamic_cast<const CraftData*>(recipe.parent());
    return station ? station->id : std::string();
}

}  // namespace orvik::balance
