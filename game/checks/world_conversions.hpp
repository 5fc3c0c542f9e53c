#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "game/farming/seed_offer_rules.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

class BuySell;
class CraftItemData;
class DropItemData;
class ExchangeItem;
class GrabItem;
class Grzadka;
class LowienieRyb;
class ManagerLowienia;
class PlantData;
class PurchaseItemData;
class PutItem;
class UseItem;

// What a conversion is read from, one small struct per kind, pointing at its nodes or records.
// The pointers are good while the scenes collected live: the balance tool keeps its scenes, the
// content check frees each one after its visit, so the checks read only what conversions take
// and give.
namespace conversion {
struct Work {  // a run of a work action
    const UseItem* action = nullptr;
};
struct Exchange {  // an offer: one or two costs for an item, or for energy
    const ExchangeItem* offer = nullptr;
};
struct Counter {  // a counter's trade of an item against money
    const BuySell* counter = nullptr;
};
struct Recipe {  // a craft at a station
    const CraftItemData* recipe = nullptr;
};
struct Bed {  // a plant grown in one bed of its scene that takes its seed
    const Grzadka* bed = nullptr;
    const PlantData* plant = nullptr;
};
struct Fishing {                            // a fish of a spot, caught after a cast of the rod that opens the spot
    const ManagerLowienia* spot = nullptr;  // null for a fish outside a spot
    const LowienieRyb* fish = nullptr;
    const UseItem* rod = nullptr;  // null when no action of the scene opens the spot
};
struct Pile {  // pieces picked up
    const GrabItem* pile = nullptr;
};
struct Deposit {  // pieces put into a building
    const PutItem* deposit = nullptr;
};
struct Drop {  // an entry of a drop table that is no plant's harvest: a free draw
    const DropItemData* entry = nullptr;
};
struct Mission {  // a mission page: its rewards for its needs
    const Node* page = nullptr;
};
struct Order {  // a notice-board order set: its rewards for its needs
    const Node* set = nullptr;
};
struct Pack {  // a shop pack's entry, paid with real money
    const PurchaseItemData* entry = nullptr;
};
struct StartingStock {  // what a new slot holds
    const ItemData* record = nullptr;
};
struct Meal {  // a food eaten from the backpack for the energy it restores
    const ItemData* food = nullptr;
};
}  // namespace conversion

using ConversionSource =
    std::variant<conversion::Work, conversion::Exchange, conversion::Counter, conversion::Recipe, conversion::Bed,
                 conversion::Fishing, conversion::Pile, conversion::Deposit, conversion::Drop, conversion::Mission,
                 conversion::Order, conversion::Pack, conversion::StartingStock, conversion::Meal>;

// One way the world turns items into items: what it takes, each at the setting that asks for
// it, and what it gives. One that takes nothing is a free source; one that gives nothing only
// spends.
struct Conversion {
    struct Take {
        std::string id;
        ContentError place;  // file, node and setting name
    };

    ConversionSource source;
    std::string file;  // the scene file it stands in
    std::vector<Take> takes;
    std::vector<std::string> gives;

    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&source);
    }
    // Something the player does in the world: neither a shop pack nor a new slot's stock.
    bool is_play() const;
    bool gives_item(std::string_view id) const;
};

// Every way the scenes and records shown to `collect` turn items into items: work, offers,
// counters, piles, deposits, beds and fishing in the play scenes, and the catalogue's recipes,
// drop tables, mission and notice-board entries and shop packs, with the item records' stock.
class WorldConversions {
public:
    // Returns what it read from the scene, its beds aside (they are paired only once every
    // record is known); good until the next collect.
    std::span<const Conversion> collect(const std::string& file, const Node& top);

    // In the order their nodes were met, each scene's beds after its other conversions. A bed
    // grows each plant of its scene whose seed its seed picker offers, judged once every item
    // record has been seen, whichever scene holds them.
    std::vector<Conversion> conversions() const;
    // Items that wear out with use (their records have a durability).
    const std::set<std::string>& wearing() const { return wearing_; }

private:
    struct PlacedBed {
        const Grzadka* bed = nullptr;
        SeedOffer offer;
        std::vector<Conversion::Take> dig;  // the dig's tool, unless the bed needs no digging
    };
    struct PlacedPlant {
        const PlantData* plant = nullptr;
        Conversion::Take seed;
        std::vector<std::string> harvest;
    };
    // The beds and plants of one scene, paired once every record is known; they go in before
    // the conversion at `position`.
    struct SceneBeds {
        std::string file;
        size_t position = 0;
        std::vector<PlacedBed> beds;
        std::vector<PlacedPlant> plants;
    };

    void _visit(const std::string& file, const Node& node, const Node& top, SceneBeds& beds);
    Conversion& _add(ConversionSource source, const std::string& file);
    bool _grows(const PlacedBed& bed, const PlacedPlant& plant) const;

    std::vector<Conversion> conversions_;
    std::vector<SceneBeds> beds_;
    std::map<std::string, SeedTraits> seeds_;
    std::set<std::string> wearing_;
    // The conversion of each mission page or order set met in the scene being collected.
    std::map<const Node*, size_t> order_conversions_;
};

}  // namespace orvik
