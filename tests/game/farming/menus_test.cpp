/*
 * Opens the seed picker and the harvest menu of a FarmWorld, by a bed's planting button handler or
 * by show_menu directly, and checks which records get tiles, where the tiles stand and what
 * reaches the item counts and the log. The menus stay in the tree, while their tiles are made anew
 * at each opening. Expected places are relative to the centre of the grid, so they hold wherever a
 * menu stands.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "tests/game/farming/farming_fixture.hpp"

namespace orvik {
namespace {

class FarmMenusTest : public testing::FarmingTest {
protected:
    // The ids of the records the picker's tiles hold, in tile order.
    std::vector<std::string> offered() const {
        std::vector<std::string> ids;
        for (const CraftMenuSelectToolItem* tile : seed_picker.tiles()) ids.push_back(tile->item_data()->id());
        return ids;
    }
    // Each tile's place relative to the centre of the menu's grid.
    static std::vector<Vec2> places(const TileGridMenu& menu) {
        const Vec2 centre = part<Node2D>(menu, "Container").global_position();
        std::vector<Vec2> found;
        for (const CraftMenuSelectToolItem* tile : menu.tiles()) found.push_back(tile->global_position() - centre);
        return found;
    }
};

TEST_F(FarmMenusTest, ADryerOffersEverythingThatDriesAndOtherBedsTheirSeeds) {
    add_seed("nasiona_szklarniowe", 1, ItemData::SEED_TYPE::greenhouse);
    // Its count is zero and its seed type matches no bed below; being dryable alone brings it into
    // the dryer's offer.
    add_seed("nasiona_wedki_1", 0, ItemData::SEED_TYPE::event_rybny).mozna_suszyc = true;
    struct Case {
        Grzadka::SEED_TYPE seed_type;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {Grzadka::SEED_TYPE::normal, {"nasiona_kukurydzy"}},
        {Grzadka::SEED_TYPE::greenhouse, {"nasiona_szklarniowe"}},
        {Grzadka::SEED_TYPE::suszarnia, {"muschroom", "nasiona_wedki_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.seed_type));
        Grzadka& bed = place_bed([&](Grzadka& b) {
            b.id = "bed" + std::to_string(static_cast<int>(c.seed_type));
            b.seed_type = c.seed_type;
        });
        bed._on_KopanieKopca_ukonczone();
        // The picker is still open from the case before, so each opening must also replace the
        // tiles of the last one.
        bed._on_SadzenieNasion_pressed();
        EXPECT_EQ(offered(), c.offered);
    }
    // A record the player has none of still shows its count.
    EXPECT_EQ(part<Label>(*seed_picker.tiles().back(), "Frame/Label").text(), "0");
}

TEST_F(FarmMenusTest, TheGridIsCentredRowByRow) {
    struct Case {
        int tiles;
        std::vector<Vec2> places;
    };
    const Case cases[] = {
        {1, {{0, 0}}},
        {5, {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}},
        {6, {{-200, -62}, {-100, -62}, {0, -62}, {100, -62}, {200, -62}, {-200, 62}}},
    };
    // Carried from case to case, so only the difference is added: four seeds for the second case
    // and one for the third.
    int made = 1;  // the corn seeds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        for (; made < c.tiles; ++made) add_seed("seed" + std::to_string(made), 1, ItemData::SEED_TYPE::normal);
        seed_picker.show_menu(SeedOffer{});
        // Columns are 100 apart and rows 124, five tiles to a row. The rows are centred on the
        // grid as a block, at -62 and 62 for two, but a short last row starts at the left edge, so
        // the sixth tile stands at -200.
        EXPECT_EQ(places(seed_picker), c.places);
    }
}

TEST_F(FarmMenusTest, ClosingHidesTheMenuAndFreesItsTilesAtTheEndOfTheFrame) {
    seed_picker.show_menu(SeedOffer{});
    // A NodeRef turns false once its node is freed, where a plain pointer would dangle. The tap
    // below runs one frame, and the tile is gone after it.
    const NodeRef<CraftMenuSelectToolItem> tile = seed_picker.tiles().front()->ref<CraftMenuSelectToolItem>();
    tap(part<BaseButton>(seed_picker, "CloseButton"));
    EXPECT_FALSE(seed_picker.visible());
    EXPECT_FALSE(tile);
    EXPECT_EQ(corn_seeds.count(), 2);

    // Opening again shows the counts of now, on fresh tiles only.
    corn_seeds.set_count(7);
    seed_picker.show_menu(SeedOffer{});
    // Opened twice within one frame: the first set of tiles must no longer count, or two would be
    // listed.
    seed_picker.show_menu(SeedOffer{});
    ASSERT_EQ(seed_picker.tiles().size(), 1u);
    EXPECT_EQ(part<Label>(*seed_picker.tiles().front(), "Frame/Label").text(), "7");
}

TEST_F(FarmMenusTest, AHarvestEntryWithoutARecordIsReportedAndTheRestIsGranted) {
    auto& ghost = corn_plant.get_drop_items_data()->make_child<DropItemData>();
    ghost.id = "duch";
    // The always-given units come last entry first, so this entry is met before the corn and the
    // onion and must not stop them.
    ghost.set_always_count(1);
    harvest_menu.show_menu(*corn_plant.get_drop_items_data());
    EXPECT_EQ(corn.count(), 2);
    EXPECT_EQ(onion.count(), 1);
    EXPECT_EQ(harvest_menu.tiles().size(), 2u);
    // The unknown entry leaves no gap: two tiles 100 apart are centred at -50 and 50.
    EXPECT_EQ(places(harvest_menu), (std::vector<Vec2>{{-50, 0}, {50, 0}}));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "DropCropMenu /root/Farm/DropCropMenu: no item record \"duch\"; the harvest gives none of it"});
}

TEST_F(FarmMenusTest, ARowOfNoTilesIsTakenAsOne) {
    seed_picker.set_count_in_row(0);
    // The value is corrected when it is set, before any menu opens.
    EXPECT_EQ(seed_picker.count_in_row(), 1);
    add_seed("nasiona_grochu", 1, ItemData::SEED_TYPE::normal);
    seed_picker.show_menu(SeedOffer{});
    // With one tile to a row the second seed goes below the first, both in the middle column.
    EXPECT_EQ(places(seed_picker), (std::vector<Vec2>{{0, -62}, {0, 62}}));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"ChooseItemMenu /root/Farm/ChooseItemMenu: count_in_row 0 is taken as 1"});
}

}  // namespace
}  // namespace orvik
