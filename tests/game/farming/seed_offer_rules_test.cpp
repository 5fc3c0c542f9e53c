/*
 * Checks the two steps behind the seed picker: seed_offer_of_bed turns a bed's kind into a
 * SeedOffer, and offered_in_seed_picker tests one item against such an offer. An ordinary offer
 * compares the item's type and its seed type, while a dryer's offer goes by whether the item can
 * be dried. The first test builds its offers by hand, so a failure there points at the item check
 * and not at the bed mapping.
 */
#include "game/farming/seed_offer_rules.hpp"

#include <gtest/gtest.h>

#include "game/state/item_data.hpp"

namespace orvik {
namespace {

using Type = ItemData::ITEM_TYPE;
using Seed = ItemData::SEED_TYPE;

TEST(SeedOffer, ABedTakesItsSeedsAndADryerWhatDries) {
    struct Case {
        const char* name;
        Type type;
        Seed seed;
        bool dries;
        SeedOffer offer;
        bool offered;
    };
    // The default offer stands for seeds of type normal, so the other two name just the field in
    // which they differ from it.
    const SeedOffer normal{};
    const SeedOffer tree{.seed_type = Seed::tree};
    const SeedOffer dryer{.suszarnia = true};
    const Case cases[] = {
        {"a normal seed in a normal bed", Type::seeds, Seed::normal, false, normal, true},
        {"a tree seed in a normal bed", Type::seeds, Seed::tree, false, normal, false},
        {"a tree seed in an orchard", Type::seeds, Seed::tree, false, tree, true},
        {"food of seed type normal is no seed", Type::foods, Seed::normal, false, normal, false},
        {"a seed that dries still needs its seed type", Type::seeds, Seed::greenhouse, true, normal, false},
        {"a dryer takes food that dries", Type::foods, Seed::normal, true, dryer, true},
        {"a dryer takes a fish-event seed that dries", Type::seeds, Seed::event_rybny, true, dryer, true},
        {"a dryer refuses a seed that does not dry", Type::seeds, Seed::normal, false, dryer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemData item;
        item.type = c.type;
        item.seed_type = c.seed;
        item.mozna_suszyc = c.dries;
        EXPECT_EQ(offered_in_seed_picker(item, c.offer), c.offered);
    }
}

TEST(SeedOffer, ABedOffersTheSeedsOfItsKindAndADryerWhatDries) {
    struct Case {
        BedKind bed;
        ItemData::SEED_TYPE seed_type;
        bool dryer;
    };
    const Case cases[] = {
        {BedKind::normal, Seed::normal, false},   {BedKind::greenhouse, Seed::greenhouse, false},
        {BedKind::tree, Seed::tree, false},       {BedKind::event_rybny, Seed::event_rybny, false},
        {BedKind::suszarnia, Seed::normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bed));
        const SeedOffer offer = seed_offer_of_bed(c.bed);
        // The item type stays seeds for the dryer too, although it also takes food: with suszarnia
        // set, the picker goes by mozna_suszyc instead.
        EXPECT_EQ(offer.item_type, Type::seeds);
        EXPECT_EQ(offer.seed_type, c.seed_type);
        EXPECT_EQ(offer.suszarnia, c.dryer);
    }
}

}  // namespace
}  // namespace orvik
