#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/checks/world_conversions.hpp"
#include "tools/balance/chapter_goals.hpp"
#include "tools/balance/loaded_content.hpp"

namespace orvik {

class CraftItemData;
class CraftingButton;
class EconomyItemData;
class ItemData;
class ManagerEtapow;
class MissionActivator;
class MissionData;
class PlaceData;
class PlantData;

namespace balance {

// A node of a play scene and the scene it stands in.
template <class T>
struct Placed {
    std::string scene;
    const T* node = nullptr;
};

// A plant with the beds of its scene that grow it, each one of the world's bed conversions.
struct Crop {
    std::string scene;
    const PlantData* plant = nullptr;
    std::vector<const conversion::Bed*> beds;
};

// The world as the game builds it from a content folder (LoadedContent), with the ways it turns
// items into items (the game's WorldConversions over the item store, the catalogue and the play
// scenes) and the building sites and crafting stations of its play scenes. Nothing here runs:
// the simulation changes the item records' counts by the game's rules.
class BalanceWorld {
public:
    // False, with `fault` set, when the content cannot be built.
    bool load(const std::filesystem::path& content_dir, std::string& fault);

    ItemData* item(const std::string& id) const;
    // The tool-upgrade level the records are at now.
    int64_t upgrade_level() const;
    const std::vector<const PlaceData*>& places() const { return places_; }
    // The chapters' goals in order (the main scene's goal line): the buildings that end each.
    const std::vector<ChapterGoal>& chapters() const { return chapters_; }
    const MissionData* giver(const std::string& id) const;
    const EconomyItemData* economy(const std::string& id) const;
    // The stage sequencer of that id and its scene; a null node when no scene holds one.
    Placed<ManagerEtapow> building(const std::string& id) const;
    // The play scene where the mission giver of that id stands; empty when none does.
    std::string giver_scene(const std::string& id) const;

    // The conversions a new player's route may make the item by, in the world's order: work and
    // offers that no building stage closes, counters, piles, recipes, each crop once (its first
    // bed) and each fishing spot's commonest fish.
    const std::vector<const Conversion*>& sources_of(const std::string& id) const;
    // The play scene a conversion is made in: its own, or for a recipe its station's; empty when
    // no play scene offers it.
    const std::string& scene_of(const Conversion& conversion) const;
    // Each fishing spot's commonest fish, as sources_of holds them.
    const std::vector<const Conversion*>& catches() const { return catches_; }
    // Whether the backpack lets the player eat the item for energy.
    bool edible(const std::string& id) const { return edible_.contains(id); }
    // The crop a bed conversion belongs to.
    const Crop& crop_of(const conversion::Bed& bed) const;
    // The station (CraftData id) a recipe is made at, and the play scene whose crafting button
    // opens it; empty when none does.
    std::string station_of(const CraftItemData& recipe) const;
    std::string station_scene(const std::string& station) const;

private:
    void _collect_sites(const std::string& scene, const Node& node);
    bool _counts_on(const Conversion& conversion, const std::string& scene) const;
    void _index(const std::vector<const Conversion*>& usable);

    LoadedContent content_;
    std::vector<Conversion> conversions_;
    std::unordered_map<const Conversion*, std::string> scenes_;
    std::map<std::string, std::vector<const Conversion*>> sources_;
    std::vector<Crop> crops_;
    std::vector<const Conversion*> catches_;
    std::set<std::string> edible_;
    std::vector<const PlaceData*> places_;
    std::vector<ChapterGoal> chapters_;
    std::vector<Placed<ManagerEtapow>> buildings_;
    std::vector<Placed<CraftingButton>> stations_;
    std::vector<Placed<MissionActivator>> givers_;
};

}  // namespace balance
}  // namespace orvik
