/*
 * Takes Grzadka beds of a FarmWorld through digging, planting, growth and harvest, partly by taps
 * and partly by calling the bed's handlers, and then compares the shown parts, pictures, item
 * counts, plant record and log. A bed's state lives in a DaneRosliny record found by the bed's id,
 * so tests that place several independent beds give each an id of its own. Growth adds the plant's
 * speed once a second, and step_seconds moves that clock.
 */
#include "game/farming/grzadka.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "tests/game/farming/farming_fixture.hpp"

namespace orvik {
namespace {

using Parts = std::vector<std::string>;

// Adds two shortcuts to the farm world: a bed brought straight to the planted state, and access to
// a bed's pictures by node path.
class GrzadkaTest : public testing::FarmingTest {
protected:
    // A bed that is dug, with the corn planted at once, so its growth ticks fall on whole
    // seconds from now.
    Grzadka& planted_bed(const std::function<void(Grzadka&)>& configure = {}) {
        Grzadka& bed = place_bed(configure);
        // Calling the handler skips the digging run, so no energy or durability is spent and no
        // time passes, unlike dig(), which steps the world by 0.2 seconds.
        bed._on_KopanieKopca_ukonczone();
        bed._selected_item(corn_seeds);
        return bed;
    }
    static Sprite& image(const Grzadka& bed, const std::string& path) { return part<Sprite>(bed, path); }
};

TEST_F(GrzadkaTest, DigsWithTheUpgradedToolOnlyWhenItIsOwnedOnEntry) {
    struct Case {
        const char* name;
        std::string upgraded;
        int64_t upgraded_owned;
        std::string tool;
        int length;
    };
    const Case cases[] = {
        {"upgraded tool owned", "zlota_lopata", 1, "zlota_lopata", 4},
        {"upgraded tool not owned", "zlota_lopata", 0, "lopata", 50},
        {"upgraded tool without a record", "brak", 0, "lopata", 50},
        {"no upgraded tool", "", 0, "lopata", 50},
    };
    // Gives each case a fresh id and so a new record; with a shared id the next bed would find the
    // ground already dug.
    int bed_number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the bed is placed, because the bed picks its tool when it enters the tree.
        better_spade.set_count(c.upgraded_owned);
        // A run of 50 costs 75 energy, so the second such run could not be paid from what the
        // first one leaves.
        energy.set_count(100);
        Grzadka& bed = place_bed([&](Grzadka& b) {
            b.id = "bed" + std::to_string(++bed_number);
            b.narzedzie_do_kopania = "lopata";
            b.ulepszone_narzedzie = c.upgraded;
        });
        auto& action = part<UseItem>(bed, "KopanieKopca");
        EXPECT_EQ(action.use_id, c.tool);
        EXPECT_EQ(action.active_bar()->max_time, c.length);
        ASSERT_TRUE(action.zainicjalizowane());
        EXPECT_EQ(shown_parts(bed), Parts{"KopanieKopca"});

        // Only the tool that the bed chose may wear, and by one for the whole run, however long
        // the run is.
        const ItemData& used = c.tool == "lopata" ? spade : better_spade;
        const int64_t durability = used.durability;
        dig(bed);
        EXPECT_EQ(used.durability, durability - 1);
        // Each unit of length costs one and a half energy: 50 * 3 / 2 = 75 leaves 25, and 4 * 3 /
        // 2 = 6 leaves 94.
        EXPECT_EQ(energy.count(), 100 - c.length * 3 / 2);
        EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "SadzenieNasion"}));
    }
}

TEST_F(GrzadkaTest, ANewBedOffersDiggingAndANoDigBedItsPlantingButton) {
    EXPECT_EQ(shown_parts(place_bed([](Grzadka& b) { b.id = "dig"; })), Parts{"KopanieKopca"});
    Grzadka& no_dig = place_bed([](Grzadka& b) {
        b.id = "no_dig";
        b.bez_kopania = true;
    });
    EXPECT_EQ(shown_parts(no_dig), Parts{"SadzenieNasion"});
    EXPECT_TRUE(no_dig.dane_uchwyt()->bez_kopania);
    EXPECT_TRUE(no_dig.dane_uchwyt()->widocznosc_kopanie_kopca);  // the record itself is left as new
}

TEST_F(GrzadkaTest, PlantingTakesTheChosenSeedAndStandsThePlantOnTheMound) {
    // Differs from the fixture's 0.1, so the speed read from the record below must have come from
    // this plant at planting.
    corn_plant.speed = 0.25;
    // The pivot as a share of the picture: for 96 x 96 pixels, 0.5 and 1.0 give the offset -48,
    // -96 expected below.
    Grzadka& bed = place_bed([](Grzadka& b) { b.punkt_srodka = {0.5, 1.0}; });
    bed._on_KopanieKopca_ukonczone();
    tap(part<BaseButton>(bed, "SadzenieNasion"));
    ASSERT_TRUE(seed_picker.visible());
    EXPECT_EQ(seed_picker.menu_parent(), &bed);
    ASSERT_EQ(seed_picker.tiles().size(), 1u);

    tap_tile(seed_picker, 0);
    EXPECT_FALSE(seed_picker.visible());
    EXPECT_TRUE(seed_picker.tiles().empty());
    // The fixture starts with two seeds, and planting takes one.
    EXPECT_EQ(corn_seeds.count(), 1);
    const DaneRosliny& dane = *bed.dane_uchwyt();
    EXPECT_EQ(dane.nasiono, "nasiona_kukurydzy");
    EXPECT_TRUE(dane.wzrost);
    EXPECT_EQ(dane.szybkosc_wzrostu, 0.25);
    EXPECT_EQ(dane.dane_rosliny(), &corn_plant);
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina"}));

    const Sprite& young = image(bed, "Roslina/Origin");
    const Sprite& grown = image(bed, "Roslina/Second");
    EXPECT_EQ(young.texture(), "images/items/kukurydza.png");
    EXPECT_EQ(grown.texture(), "images/items/cebula.png");
    // The cross-fade starts at growth 0: the young picture has alpha 1 - 0 and the grown one alpha
    // 0, lying invisible on the same spot.
    EXPECT_EQ(young.modulate().a, 1.0);
    EXPECT_EQ(grown.modulate().a, 0.0);
    for (const Sprite* plant : {&young, &grown}) {
        EXPECT_EQ(plant->offset(), (Vec2{-48.0, -96.0}));  // a 96 x 96 picture, pivot at its bottom centre
        EXPECT_EQ(plant->position(), image(bed, "Kopiec").position());
        // The drawn size runs from 0.2 at planting to 1.0 at full growth, so a plant just set
        // stands at a fifth of its size.
        EXPECT_DOUBLE_EQ(plant->scale().x, 0.2);
    }
    EXPECT_EQ(image(bed, "Tyczka").texture(), "images/items/patyk.png");
    EXPECT_EQ(image(bed, "Tyczka").offset(), (Vec2{0.0, -48.0}));
}

TEST_F(GrzadkaTest, ASeedThePlayerHasNoneOfKeepsThePickerOpen) {
    corn_seeds.set_count(0);
    Grzadka& bed = place_bed();
    bed._on_KopanieKopca_ukonczone();
    bed._on_SadzenieNasion_pressed();
    // A seed with a count of zero still has a tile, so it can be tapped; the tap must plant
    // nothing and leave the bed as it was dug.
    tap_tile(seed_picker, 0);
    EXPECT_TRUE(seed_picker.visible());
    EXPECT_EQ(seed_picker.tiles().size(), 1u);
    EXPECT_EQ(bed.dane_uchwyt()->nasiono, "");
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "SadzenieNasion"}));
}

TEST_F(GrzadkaTest, AGrowthStepOfATenthRipensOnTheEleventhTickPastItsFullSize) {
    Grzadka& bed = planted_bed();
    const DaneRosliny& dane = *bed.dane_uchwyt();
    // Ten additions of 0.1 in binary floating point end just below 1.0, so the plant is not ripe
    // after ten ticks and needs one more.
    step_seconds(10.0);
    EXPECT_LT(dane.procent_wzrostu, 1.0);
    EXPECT_GT(dane.procent_wzrostu, 0.99);
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina"}));

    step_seconds(1.0);
    EXPECT_NEAR(dane.procent_wzrostu, 1.1, 1e-9);
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina", "DropButton"}));
    const Sprite& young = image(bed, "Roslina/Origin");
    const Sprite& grown = image(bed, "Roslina/Second");
    // Growth is not cut off at 1, so the scale goes past full size: 0.2 + 1.1 * 0.8 = 1.08. The
    // alphas follow the same number, 1 - 1.1 = -0.1 for the young picture and 1.1 for the grown
    // one.
    EXPECT_NEAR(young.scale().x, 0.2 + 1.1 * 0.8, 1e-9);
    EXPECT_EQ(grown.scale(), young.scale());
    EXPECT_NEAR(young.modulate().a, -0.1, 1e-9);
    EXPECT_NEAR(grown.modulate().a, 1.1, 1e-9);
}

TEST_F(GrzadkaTest, TheSeedPickerAndTheGrowingBedShowTheTimeToRipen) {
    // At 0.02 a second, full growth takes 1 / 0.02 = 50 seconds, which both the tile and the bed
    // show as 00:50.
    corn_plant.speed = 0.02;
    Grzadka& bed = place_bed();
    const auto& countdown = part<Node2D>(bed, "RipenTime");
    const auto& time = part<Label>(bed, "RipenTime/Label");
    EXPECT_FALSE(countdown.visible());
    bed._on_KopanieKopca_ukonczone();
    tap(part<BaseButton>(bed, "SadzenieNasion"));
    ASSERT_EQ(seed_picker.tiles().size(), 1u);
    EXPECT_EQ(part<Label>(*seed_picker.tiles()[0], "Detail").text(), "00:50");

    tap_tile(seed_picker, 0);
    EXPECT_TRUE(countdown.visible());
    EXPECT_EQ(time.text(), "00:50");
    // Twenty ticks bring growth to 0.4; the remaining 0.6 at 0.02 a second makes 30 seconds.
    step_seconds(20.0);
    EXPECT_EQ(time.text(), "00:30");
    // A bed away from the screen grows on; back in, it counts from where the plant is.
    step_seconds(29.0);
    EXPECT_EQ(time.text(), "00:01");
    // The fiftieth tick ripens the plant, and the countdown gives way to the harvest button in the
    // same second.
    step_seconds(1.0);
    EXPECT_FALSE(countdown.visible());
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina", "DropButton"}));
}

TEST_F(GrzadkaTest, APlantThatKeepsItsSizeIsDrawnFullSizeFromPlanting) {
    corn_plant.change_size = false;
    corn_plant.time_replace_texture = false;
    corn_plant.max_size = 0.8;
    Grzadka& bed = planted_bed();
    // Growth reaches 0.1 and then 0.2 during the loop, which would change the scale or the alpha
    // if either still followed it.
    for (int second = 0; second < 3; ++second) {
        EXPECT_EQ(image(bed, "Roslina/Origin").scale(), (Vec2{0.8, 0.8}));
        EXPECT_EQ(image(bed, "Roslina/Second").modulate().a, 0.0);
        step_seconds(1.0);
    }
}

TEST_F(GrzadkaTest, TheHarvestButtonGrantsTheDrawAndClearsTheBedWithItsStake) {
    // One tick is enough to ripen the plant.
    corn_plant.speed = 1.0;
    // Both passes run in one world, so counts and log are cleared at the start of each. Each pass
    // plants one of the fixture's two corn seeds.
    for (bool no_dig : {false, true}) {
        SCOPED_TRACE(no_dig ? "no-dig bed" : "bed that is dug");
        corn.set_count(0);
        onion.set_count(0);
        log.clear();
        Grzadka& bed = planted_bed([&](Grzadka& b) {
            b.id = no_dig ? "no_dig" : "dug";
            b.bez_kopania = no_dig;
            b.drop_event_id = "harvest_corn";
        });
        step_seconds(1.0);
        tap(part<BaseButton>(bed, "DropButton"));

        EXPECT_EQ(corn.count(), 2);
        EXPECT_EQ(onion.count(), 1);
        EXPECT_TRUE(harvest_menu.visible());
        std::vector<std::string> tiles;
        for (const CraftMenuSelectToolItem* tile : harvest_menu.tiles()) {
            tiles.push_back(part<Sprite>(*tile, "Image").texture() + " " + part<Label>(*tile, "Frame/Label").text());
            // A tile stands for what this harvest gave, not for the player's stock, so it must
            // hold a record other than the player's own.
            EXPECT_NE(tile->item_data(), &corn);
            EXPECT_NE(tile->item_data(), &onion);
        }
        // The always-given units come last entry first, and the tiles follow the draw.
        EXPECT_EQ(tiles, (std::vector<std::string>{"images/items/cebula.png 1", "images/items/kukurydza.png 2"}));
        EXPECT_EQ(sent_events(), std::vector<std::string>{"harvest_corn"});
        EXPECT_EQ(part<AudioPlayer>(bed, "HarvestSound").play_count(), 1);

        const DaneRosliny& dane = *bed.dane_uchwyt();
        EXPECT_EQ(dane.nasiono, "");
        EXPECT_EQ(dane.procent_wzrostu, 0.0);
        EXPECT_FALSE(dane.dane_rosliny());
        // The mound goes with the crop: a bed that is dug has to be dug again, while a no-dig bed
        // can be planted at once.
        EXPECT_EQ(shown_parts(bed), no_dig ? Parts{"SadzenieNasion"} : Parts{"KopanieKopca"});
        for (const char* path : {"Roslina/Origin", "Roslina/Second", "Tyczka"})
            EXPECT_EQ(image(bed, path).texture(), "");

        // The tiles only show what came; a second press of the hidden button gives nothing more.
        tap_tile(harvest_menu, 0);
        bed._on_DropButton_pressed();
        EXPECT_EQ(corn.count(), 2);
        EXPECT_EQ(part<AudioPlayer>(bed, "HarvestSound").play_count(), 1) << "no harvest, no sound";
        // The items were granted when the menu opened, so this button only closes it, and the
        // count stays at 2.
        tap(part<BaseButton>(harvest_menu, "CollectButton"));
        EXPECT_FALSE(harvest_menu.visible());
        EXPECT_EQ(corn.count(), 2);
    }
}

TEST_F(GrzadkaTest, APlantAfterACrossFadeStartsFromAnOpaqueYoungImage) {
    // A single tick overshoots full growth, which leaves the young picture at alpha 1 - 1.1 =
    // -0.1.
    corn_plant.speed = 1.1;
    Grzadka& bed = planted_bed();
    step_seconds(1.0);
    ASSERT_LT(image(bed, "Roslina/Origin").modulate().a, 0.0);
    tap(part<BaseButton>(bed, "DropButton"));
    // Without a cross-fade, growth no longer sets the alphas, so planting itself has to reset
    // them; otherwise the next young plant would keep the negative alpha and stay unseen.
    corn_plant.time_replace_texture = false;
    bed._on_KopanieKopca_ukonczone();
    bed._selected_item(corn_seeds);
    EXPECT_EQ(image(bed, "Roslina/Origin").modulate().a, 1.0);
    EXPECT_EQ(image(bed, "Roslina/Second").modulate().a, 0.0);
}

TEST_F(GrzadkaTest, AHandHarvestEmptiesThePileAndLeavesTheStake) {
    corn_plant.speed = 1.0;
    for (bool no_dig : {false, true}) {
        SCOPED_TRACE(no_dig ? "no-dig bed" : "bed that is dug");
        corn.set_count(0);
        log.clear();
        Grzadka& bed = planted_bed([&](Grzadka& b) {
            b.id = no_dig ? "pile_no_dig" : "pile";
            b.bez_kopania = no_dig;
            b.drop_event_id = "harvest_corn";
            // Three corn, where the plant's own draw gives two, so the count at the end tells
            // which way the crop came.
            add_pile(b, content, 3);
        });
        auto& pile = part<GrabItem>(bed, "Zbieranie");
        EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina"}));
        step_seconds(1.0);
        // A bed with a pile shows the pile when ripe, in place of the harvest button.
        EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina", "Zbieranie"}));

        // Each tap takes one corn, so the third one empties the pile; the bed is then given a few
        // frames to clear itself.
        for (int i = 0; i < 3; ++i) tap(pile);
        step_seconds(0.1);
        EXPECT_EQ(corn.count(), 3);
        EXPECT_EQ(shown_parts(bed), no_dig ? Parts{"SadzenieNasion"} : Parts{"KopanieKopca"});
        EXPECT_EQ(pile.count, 3);  // ready for the next crop, out of reach until then
        EXPECT_EQ(image(bed, "Tyczka").texture(), "images/items/patyk.png");
        EXPECT_EQ(image(bed, "Roslina/Origin").texture(), "");
        EXPECT_EQ(bed.dane_uchwyt()->nasiono, "");
        EXPECT_FALSE(harvest_menu.visible());
        // The bed has a harvest event id, but only a harvest by the button sends it.
        EXPECT_TRUE(sent_events().empty());
    }
}

TEST_F(GrzadkaTest, APlantGrowsWhileItsBedIsAwayAndIsRebuiltFromItsSeed) {
    plants.first_start();
    {
        Grzadka& bed = planted_bed();
        step_seconds(0.5);
        farm.remove_child(bed);
    }
    // With the half second before the removal this makes 3.5 seconds, so three ticks of 0.1 have
    // passed, and the record grew although no bed was in the tree for most of them.
    step_seconds(3.0);
    EXPECT_NEAR(plants.pobierz_dane("grzadka_1").procent_wzrostu, 0.3, 1e-9);
    plants.save_game();

    // The same bed in a new run, from the saved plant file only.
    FarmWorld run;
    // The save file has to be in place before first_start, which reads the plants from it.
    run.write_file("dane_roslin.save", read_file("dane_roslin.save"));
    run.plants.first_start();
    Grzadka& bed = run.place_bed();
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina"}));
    EXPECT_EQ(image(bed, "Roslina/Origin").texture(), "images/items/kukurydza.png");
    // The size is worked out again from the saved growth: 0.2 + 0.3 * 0.8 = 0.44.
    EXPECT_NEAR(image(bed, "Roslina/Origin").scale().x, 0.2 + 0.3 * 0.8, 1e-9);
    EXPECT_NEAR(image(bed, "Roslina/Second").modulate().a, 0.3, 1e-9);
    EXPECT_EQ(image(bed, "Tyczka").texture(), "images/items/patyk.png");
    // Eight more ticks make eleven in all, the number at which steps of a tenth ripen.
    run.step_seconds(8.0);
    EXPECT_EQ(shown_parts(bed), (Parts{"Kopiec", "Roslina", "DropButton"}));
}

TEST_F(GrzadkaTest, TwoBedsOfOneIdShareOnePlantAndOneHarvest) {
    corn_plant.speed = 1.0;
    Grzadka& first = place_bed();
    // Both beds keep the fixture's default id, so they work on one and the same record.
    Grzadka& second = place_bed();
    first._on_KopanieKopca_ukonczone();
    first._selected_item(corn_seeds);
    // The shared record already holds a seed, so this call must neither replant nor take a second
    // seed; the count stays at 1.
    second._selected_item(corn_seeds);  // offered before its planting button was gone
    EXPECT_EQ(corn_seeds.count(), 1);
    step_seconds(1.0);
    EXPECT_EQ(shown_parts(second), (Parts{"Kopiec", "Roslina", "DropButton"}));
    EXPECT_EQ(image(second, "Roslina/Origin").texture(), "images/items/kukurydza.png");

    first._on_DropButton_pressed();
    // The first harvest has emptied the shared record, so this press finds no crop and the corn
    // stays at 2 instead of 4.
    second._on_DropButton_pressed();
    EXPECT_EQ(corn.count(), 2);
    // The second bed did not clear the record itself, so it is checked after some frames in which
    // it can follow the change.
    step_seconds(0.1);
    EXPECT_EQ(shown_parts(second), Parts{"KopanieKopca"});
}

TEST_F(GrzadkaTest, FaultsAreReportedOnceAndLoseNothing) {
    Grzadka& nameless = place_bed([](Grzadka& b) { b.id = ""; });
    EXPECT_EQ(nameless.dane_uchwyt(), nullptr);
    // An empty id must not create a record either, or all nameless beds would come to share it.
    EXPECT_TRUE(plants.dane_roslin().empty());

    // A seed that grows into nothing the scene defines keeps its place and is reported once.
    DaneRosliny& unknown = plants.pobierz_dane("unknown");
    // The seed is written into the record before the bed enters, as if it came from an earlier
    // run, so the bed meets it while setting itself up.
    unknown.nasiono = "nasiona_nieznane";
    unknown.widocznosc_rosliny = true;
    Grzadka& bed = place_bed([](Grzadka& b) { b.id = "unknown"; });
    // Many frames pass with the fault still there; the log at the end holds a single line for it.
    step_seconds(0.5);
    EXPECT_EQ(image(bed, "Roslina/Origin").texture(), "");
    EXPECT_EQ(unknown.nasiono, "nasiona_nieznane");

    // Without a harvest menu the ripe crop stays in its bed.
    corn_plant.speed = 1.0;
    Grzadka& ripe = planted_bed([](Grzadka& b) { b.id = "ripe"; });
    step_seconds(1.0);
    // The bed finds the menu through this group, so leaving the group is enough to make it missing
    // while the node stays in the farm.
    harvest_menu.remove_from_group(DropCropMenu::group);
    ripe._on_DropButton_pressed();
    EXPECT_EQ(corn.count(), 0);
    EXPECT_TRUE(ripe.dane_uchwyt()->widocznosc_zbieranie);

    // The whole log is compared, so a repeated or additional message would fail the test as well
    // as a missing one.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "Grzadka /root/Farm/Grzadka: no id, so the bed has no plant record and stays still",
                  "Grzadka /root/Farm/Grzadka: no PlantData grows from \"nasiona_nieznane\"; the seed stays, unseen",
                  "Grzadka /root/Farm/Grzadka: no harvest menu (group \"drop_crop_menu\")",
              }));
}

}  // namespace
}  // namespace orvik
