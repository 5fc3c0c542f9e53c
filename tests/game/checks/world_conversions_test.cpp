/*
 * Builds the scenes of small fixture folders, reads from them the ways items turn into other
 * items, and compares these with lists written by hand. FixtureWorld loads a folder and feeds its
 * scenes to a WorldConversions; describe then makes one line of each conversion, such as "exchange
 * Saw: -drewno +deska", where a minus marks what is taken and a plus what is given. The
 * conversions refer to nodes of the built scenes, so a FixtureWorld must live as long as they are
 * read. Order counts in the compared lists.
 */
#include "game/checks/world_conversions.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/content_check.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "game/crafting/craft_item_data.hpp"
#include "game/farming/grzadka.hpp"
#include "game/farming/plant_data.hpp"
#include "game/fishing/lowienie_ryb.hpp"
#include "game/game_classes.hpp"
#include "game/shop/purchase_item_data.hpp"
#include "game/trade/buy_sell.hpp"
#include "game/trade/exchange_item.hpp"
#include "game/work/grab_item.hpp"
#include "game/work/put_item.hpp"
#include "game/work/use_item.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The kind of a conversion and the nodes it was read from.
struct Described {
    // std::visit picks the overload by the type the source holds, so a new kind of source needs an
    // overload here before describe compiles again.
    std::string operator()(const conversion::Work& c) const { return "work " + c.action->name(); }
    std::string operator()(const conversion::Exchange& c) const { return "exchange " + c.offer->name(); }
    std::string operator()(const conversion::Counter& c) const { return "counter " + c.counter->name(); }
    std::string operator()(const conversion::Recipe& c) const { return "recipe " + c.recipe->name(); }
    std::string operator()(const conversion::Bed& c) const { return "bed " + c.plant->name() + " in " + c.bed->name(); }
    // The rod may be null; the line then ends after the fish, as "fishing Roach" instead of
    // "fishing Roach cast by Rod".
    std::string operator()(const conversion::Fishing& c) const {
        return "fishing " + c.fish->name() + (c.rod ? " cast by " + c.rod->name() : std::string());
    }
    std::string operator()(const conversion::Pile& c) const { return "pile " + c.pile->name(); }
    std::string operator()(const conversion::Deposit& c) const { return "deposit " + c.deposit->name(); }
    std::string operator()(const conversion::Drop& c) const { return "drop " + c.entry->name(); }
    std::string operator()(const conversion::Mission& c) const { return "mission " + c.page->name(); }
    std::string operator()(const conversion::Order& c) const { return "order " + c.set->name(); }
    std::string operator()(const conversion::Pack& c) const { return "pack " + c.entry->name(); }
    std::string operator()(const conversion::StartingStock& c) const { return "stock " + c.record->name(); }
    std::string operator()(const conversion::Meal& c) const { return "meal " + c.food->name(); }
};

std::string describe(const Conversion& conversion) {
    // Only ids are written, no counts, and they keep the order the conversion holds them in: a bed
    // that takes nasiona and then lopata reads "-nasiona -lopata".
    std::string line = std::visit(Described{}, conversion.source) + ":";
    for (const Conversion::Take& take : conversion.takes) line += " -" + take.id;
    for (const std::string& id : conversion.gives) line += " +" + id;
    return line;
}

// Every scene of a fixture under tests/game/checks/fixtures, built and kept, so that the
// conversions' nodes stay good.
class FixtureWorld {
public:
    // registry_ is declared before loader_, so it exists when the loader is built from it. The
    // classes are registered in the body, which must happen before the first instantiate.
    explicit FixtureWorld(const std::string& fixture)
        : loader_(registry_, fs::path(ORVIK_SOURCE_DIR) / "tests/game/checks/fixtures" / fixture) {
        register_engine_classes(registry_);
        register_game_classes(registry_);
        LogCapture quiet;
        for (const std::string& file : list_scene_files(loader_.content_dir())) {
            // A new list for each file, so that a fault in one scene is not counted again for the
            // next.
            std::vector<ContentError> faults;
            scenes_.push_back(loader_.instantiate(file, &faults));
            EXPECT_EQ(faults, std::vector<ContentError>{}) << "the fixture itself must be sound";
            // The expectation above does not stop the loop, so a scene that came back null must be
            // passed over here before it is dereferenced.
            if (scenes_.back()) world_.collect(file, *scenes_.back());
        }
    }

    std::vector<std::string> described() const {
        std::vector<std::string> lines;
        for (const Conversion& conversion : world_.conversions()) lines.push_back(describe(conversion));
        return lines;
    }
    const WorldConversions& world() const { return world_; }

private:
    // Members are destroyed from the last to the first: world_ goes before the scenes its
    // conversions refer to, and the scenes before the loader and the registry. Keep this order
    // when adding a member.
    ClassRegistry registry_;
    SceneLoader loader_;
    std::vector<std::unique_ptr<Node>> scenes_;
    WorldConversions world_;
};

TEST(WorldConversions, ReadEveryWayTheFixturesTurnItemsIntoItems) {
    struct Case {
        const char* fixture;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Orders and packs from the data; work, piles, offers and counters from the forest.
        {"dead_end",
         {"order Set0: -drewno +coin", "pack CoinPack: +coin", "stock siekiera: +siekiera", "stock coin: +coin",
          "work Chop: -siekiera +drewno +punkty_narzedzi", "work Dig: -kilof +kamien +punkty_narzedzi",
          "pile Sticks: +patyk", "exchange Pickaxe: -patyk +kilof", "counter BuyAxe: -coin +siekiera",
          "counter SellWood: -drewno +coin"}},
        // A recipe's tool and its ingredient; a second cost counted 0 is no cost; a deposit only takes.
        {"unsourced_item",
         {"recipe Table: -mlotek -deska +stol", "stock siekiera: +siekiera",
          "work Chop: -siekiera +drewno +punkty_narzedzi", "exchange Saw: -drewno +deska", "deposit Fence: -gwozdz"}},
        // A bed grows what its seed picker offers, dug with its tool unless it needs no digging;
        // the dryer takes what dries and no bed the sapling. A fish needs the rod whose cast opens
        // its spot, not any action that wears a rod; an energy offer gives energy, and so does a food.
        {"conversions",
         {"mission Carrots: -marchew +coin", "drop Apple: +jablko", "stock lopata: +lopata", "stock wedka: +wedka",
          "meal marchew: -marchew +akcja", "stock coin: +coin", "bed Carrot in Bed: -nasiona -lopata +marchew +nasiona",
          "bed Carrot in Box: -nasiona +marchew +nasiona", "bed DriedHerbs in Dryer: -ziola +suszone_ziola",
          "work Rod: -wedka +punkty_narzedzi", "work Oar: -wedka +punkty_narzedzi",
          "fishing Roach cast by Rod: -wedka +ryba", "exchange Drink: -ryba +akcja"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fixture);
        // The FixtureWorld is a temporary that ends with this statement. That is enough, as
        // described returns strings of its own and not references into the scenes.
        EXPECT_EQ(FixtureWorld(test.fixture).described(), test.expected);
    }
}

TEST(WorldConversions, NameEachTakeAtTheSettingThatAsksForIt) {
    const FixtureWorld farm("conversions");
    std::vector<std::string> places;
    for (const Conversion& conversion : farm.world().conversions()) {
        // Beds and fishing draw their needs from more than one node: the seed is asked for by the
        // plant, the digging tool by the bed, and the rod by the action that casts it.
        if (conversion.as<conversion::Bed>() || conversion.as<conversion::Fishing>()) {
            for (const Conversion::Take& take : conversion.takes) places.push_back(take.place.to_text());
        }
    }
    // Five places come from four conversions: Carrot in Bed asks for a seed and a tool, Carrot in
    // Box for the seed alone, DriedHerbs in Dryer for its herbs, and Roach for the rod, which is
    // named at Rod and not at the fish.
    EXPECT_EQ(places, (std::vector<std::string>{
                          "scenes/play/farma.json Carrot: setting \"need_seed\"",
                          "scenes/play/farma.json Bed: setting \"narzedzie_do_kopania\"",
                          "scenes/play/farma.json Carrot: setting \"need_seed\"",
                          "scenes/play/farma.json DriedHerbs: setting \"need_seed\"",
                          "scenes/play/jezioro.json Rod: setting \"use_id\"",
                      }));
    // As a set it holds wedka once, though Rod, Oar and Roach all take it. Things taken but not
    // worn, such as nasiona and ryba, must stay out.
    EXPECT_EQ(farm.world().wearing(), (std::set<std::string>{"lopata", "wedka"}));
}

}  // namespace
}  // namespace orvik
