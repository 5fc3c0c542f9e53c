#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"

namespace orvik {

class BuySell;
class Catalogue;
class CraftItemData;
class CraftingButton;
class DropItemManager;
class EconomyItemData;
class ExchangeItem;
class GrabItem;
class Grzadka;
class ItemData;
class ItemLookup;
class LowienieRyb;
class ManagerEtapow;
class MissionData;
class PlaceData;
class PlantData;
class UseItem;

namespace balance {

// A node of a play scene and the scene it stands in.
template <class T>
struct Placed {
    std::string scene;
    const T* node = nullptr;
};

// A plant with the beds of its scene it can grow in.
struct Crop {
    std::string scene;
    const PlantData* plant = nullptr;
    const DropItemManager* harvest = nullptr;
    int beds = 0;
    int dig_taps = 0;  // taps to dig one of those beds before planting
};

// The world as the game builds it from a content folder: the global services (the item
// records with their starting counts, the catalogue priced and loaded as a slot start loads it)
// and every play scene, whose actions, piles, counters, beds and building sites the route
// simulation reads. Nothing here runs: the scenes never join the tree.
class BalanceWorld {
public:
    // False, with `fault` set, when the content cannot be built.
    bool load(const std::filesystem::path& content_dir, std::string& fault);

    ItemData* item(const std::string& id) const;
    // The tool-upgrade level the records are at now.
    int64_t upgrade_level() const;
    const std::vector<const PlaceData*>& places() const { return places_; }
    const MissionData* giver(const std::string& id) const;
    // The stage sequencer of that id and its scene; a null node when no scene holds one.
    Placed<ManagerEtapow> building(const std::string& id) const;

    const std::vector<Placed<UseItem>>& works() const { return works_; }
    const std::vector<Placed<GrabItem>>& piles() const { return piles_; }
    const std::vector<Placed<BuySell>>& counters() const { return counters_; }
    const std::vector<Placed<ExchangeItem>>& exchanges() const { return exchanges_; }
    const std::vector<Placed<LowienieRyb>>& fishing() const { return fishing_; }
    const std::vector<Crop>& crops() const { return crops_; }
    const std::vector<const CraftItemData*>& recipes() const { return recipes_; }
    const EconomyItemData* economy(const std::string& id) const;
    // The scene whose crafting button opens the station; the station's id when none does.
    std::string station_scene(const std::string& station) const;
    // The station (CraftData id) a recipe is made at.
    std::string station_of(const CraftItemData& recipe) const;

private:
    void _collect(const std::string& scene, const Node& node);
    void _collect_beds(const std::string& scene, const Node& top);

    std::unique_ptr<App> app_;
    const ItemLookup* items_ = nullptr;
    const Catalogue* catalogue_ = nullptr;
    std::vector<std::unique_ptr<Node>> scenes_;
    std::vector<const PlaceData*> places_;
    std::vector<const CraftItemData*> recipes_;
    std::vector<Placed<UseItem>> works_;
    std::vector<Placed<GrabItem>> piles_;
    std::vector<Placed<BuySell>> counters_;
    std::vector<Placed<ExchangeItem>> exchanges_;
    std::vector<Placed<LowienieRyb>> fishing_;
    std::vector<Placed<ManagerEtapow>> buildings_;
    std::vector<Placed<Grzadka>> beds_;
    std::vector<Placed<CraftingButton>> stations_;
    std::vector<Crop> crops_;
};

}  // namespace balance
}  // namespace orvik
