/*
 * Tests the plant store: it makes a record for each bed id, grows the records as time is stepped,
 * and loads and saves them as one JSON object keyed by id. first_start does the loading,
 * pobierz_dane finds or makes a record, and save_game writes the file. Much of the care goes into
 * input that cannot be used: a bad entry is kept and written back until its bed changes, and a
 * file that cannot be read at all is never replaced.
 */
#include "game/state/manager_roslin.hpp"

#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "game/state/dane_rosliny.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;
using testing::GameWorld;

// Compared as text, so the order of the members and the way numbers are written count as well as
// the values.
constexpr const char* kNewRecord =
    R"({"nasiono":"","widocznosc_kopca":false,"widocznosc_rosliny":false,"widocznosc_kopanie_kopca":true,)"
    R"("widocznosc_sadzenie_nasion":false,"widocznosc_zbieranie":false,"procent_wzrostu":0,"szybkosc_wzrostu":0.1,"wzrost":false})";

class PlantStore : public GameFixture {};

TEST_F(PlantStore, NewRecordOffersDiggingAndIsSharedByBedsOfOneId) {
    plants.first_start();
    EXPECT_EQ(plants.save_path(), "dane_roslin.save");
    DaneRosliny& bed = plants.pobierz_dane("grzadka_1");
    // Equal addresses mean both calls return the same object, so a change made through one
    // reference is seen through the other.
    EXPECT_EQ(&plants.pobierz_dane("grzadka_1"), &bed);
    EXPECT_EQ(bed.uchwyt_manager(), &plants);
    EXPECT_EQ(bed.parent(), plants.find_child("GrowContainer"));
    // Added after grzadka_1 on purpose: the file must list beds in the order they were made, not
    // sorted by id.
    plants.pobierz_dane("grzadka_0");

    plants.save_game();
    EXPECT_EQ(read_file("dane_roslin.save"),
              std::string("{\"grzadka_1\":") + kNewRecord + ",\"grzadka_0\":" + kNewRecord + "}\n");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"PlantData: save"});
}

TEST_F(PlantStore, RipensAfterTheTicksItsSpeedNeeds) {
    struct Case {
        double speed;
        int ticks;
    };
    // Ripening needs a sum of at least 1. Ten additions of 0.1 in floating point stop just below
    // 1, so an eleventh tick is needed, while 0.3 gets there with its fourth at 1.2.
    for (const Case& c : {Case{0.1, 11}, Case{0.3, 4}, Case{0.01, 100}, Case{1.0, 1}}) {
        SCOPED_TRACE(c.speed);
        GameWorld run;
        DaneRosliny& bed = run.plants.pobierz_dane("grzadka");
        bed.szybkosc_wzrostu = c.speed;
        bed.wzrost = true;
        // Stops one tick early to pin the exact moment; for a speed of 1.0 this steps no time at
        // all.
        run.step_seconds(c.ticks - 1);
        EXPECT_TRUE(bed.wzrost);
        EXPECT_FALSE(bed.widocznosc_zbieranie);
        EXPECT_LT(bed.procent_wzrostu, 1.0);
        run.step_seconds(1.0);
        EXPECT_FALSE(bed.wzrost);
        EXPECT_TRUE(bed.widocznosc_zbieranie);
        const double ripe = bed.procent_wzrostu;
        EXPECT_NEAR(ripe, c.speed * c.ticks, 1e-9);  // not cut back to 1
        // A ripe bed has its wzrost flag off, so further ticks must not add to the value.
        run.step_seconds(3.0);
        EXPECT_EQ(bed.procent_wzrostu, ripe);
    }
}

// The first entry has no nasiono and no szybkosc_wzrostu. Those two may be absent and take the
// values of a new record, an empty text and 0.1; the second entry brings its own.
TEST_F(PlantStore, LoadMakesRecordsThatKeepGrowing) {
    write_file(
        "dane_roslin.save",
        R"({"stara":{"widocznosc_kopca":true,"widocznosc_rosliny":true,"widocznosc_kopanie_kopca":false,)"
        R"("widocznosc_sadzenie_nasion":false,"widocznosc_zbieranie":false,"procent_wzrostu":0.5,"wzrost":true},)"
        R"("nowa":{"nasiono":"nasiona_kukurydzy","widocznosc_kopca":true,"widocznosc_rosliny":true,)"
        R"("widocznosc_kopanie_kopca":false,"widocznosc_sadzenie_nasion":false,"widocznosc_zbieranie":false,)"
        R"("procent_wzrostu":0.7,"szybkosc_wzrostu":0.3,"wzrost":true}})");
    plants.first_start();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"PlantData: load"});
    ASSERT_EQ(plants.dane_roslin().size(), 2u);
    // The entries keep the order of the file; sorting would have put nowa first.
    EXPECT_EQ(plants.dane_roslin()[0].first, "stara");
    DaneRosliny& old_bed = plants.pobierz_dane("stara");
    EXPECT_EQ(old_bed.nasiono, "");
    EXPECT_EQ(old_bed.szybkosc_wzrostu, 0.1);
    EXPECT_TRUE(old_bed.widocznosc_kopca);
    // A new record has true here, so false shows that the value came from the file.
    EXPECT_FALSE(old_bed.widocznosc_kopanie_kopca);
    DaneRosliny& corn = plants.pobierz_dane("nowa");
    EXPECT_EQ(corn.nasiono, "nasiona_kukurydzy");

    // No play scene exists, yet both grow.
    step_seconds(1.0);
    // One tick takes the first bed from 0.5 to 0.6 at the default speed, and the second from 0.7
    // to 1.0 with its speed of 0.3, which makes it ripe.
    EXPECT_NEAR(old_bed.procent_wzrostu, 0.6, 1e-9);
    EXPECT_TRUE(corn.widocznosc_zbieranie);
    plants.save_game();
    const Variant saved = *parse_json(read_file("dane_roslin.save"));
    EXPECT_NEAR(saved.as_dictionary()->get("nowa").as_dictionary()->get("procent_wzrostu").as_real(), 1.0, 1e-9);
}

TEST_F(PlantStore, ValueLackingARequiredMemberIsSkippedAndTheOthersLoad) {
    // Holds just the members an entry must have, leaving out the two optional ones.
    const std::string good =
        R"({"widocznosc_kopca":true,"widocznosc_rosliny":false,"widocznosc_kopanie_kopca":false,)"
        R"("widocznosc_sadzenie_nasion":true,"widocznosc_zbieranie":false,"procent_wzrostu":0,"wzrost":false})";
    // Three ways to be refused: members are missing, the value is no object, or one member has the
    // wrong type. A text where a flag belongs rejects the whole entry, even with the rest in
    // order.
    write_file("dane_roslin.save",
               R"({"bez_wzrostu":{"widocznosc_kopca":true,"procent_wzrostu":0.5},"liczba":5,)"
               R"("zly_typ":{"widocznosc_kopca":"tak","widocznosc_rosliny":false,"widocznosc_kopanie_kopca":false,)"
               R"("widocznosc_sadzenie_nasion":true,"widocznosc_zbieranie":false,"procent_wzrostu":0,"wzrost":false},)"
               R"("dobra":)" +
                   good + "}");
    plants.first_start();
    ASSERT_EQ(log.lines().size(), 4u);
    // Only the start of each line is compared, so the reason given after the id is free to differ.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(log.lines()[i].rfind("PlantData: skipping \"", 0), 0u) << log.lines()[i];
    EXPECT_EQ(log.lines()[3], "PlantData: load");
    // A skipped value leaves its bed new, untouched by the members it did have.
    EXPECT_FALSE(plants.pobierz_dane("bez_wzrostu").widocznosc_kopca);
    EXPECT_EQ(plants.pobierz_dane("bez_wzrostu").procent_wzrostu, 0.0);
    EXPECT_TRUE(plants.pobierz_dane("dobra").widocznosc_sadzenie_nasion);
}

TEST_F(PlantStore, AValueThatCannotBeTakenIsWrittenBackAsItWasUntilItsBedChanges) {
    const std::string lacking = R"({"widocznosc_kopca":true,"procent_wzrostu":0.5})";
    write_file(
        "dane_roslin.save",
        R"({"bez_wzrostu":)" + lacking +
            R"(,"liczba":5,"rosnie":{"widocznosc_kopca":true,"widocznosc_rosliny":true,)"
            R"("widocznosc_kopanie_kopca":false,"widocznosc_sadzenie_nasion":false,"widocznosc_zbieranie":false,)"
            R"("procent_wzrostu":0.5,"wzrost":true}})");
    plants.first_start();
    // Index 1, because bez_wzrostu comes earlier in the file and is reported first.
    EXPECT_EQ(log.lines()[1],
              "PlantData: skipping \"liczba\" in dane_roslin.save: not an object; the file keeps it as it is");
    // Saves and parses the file afresh on each call, so every check sees what is on disk at that
    // point.
    const auto saved = [&] {
        plants.save_game();
        return *parse_json(read_file("dane_roslin.save"))->as_dictionary();
    };

    step_seconds(1.0);
    plants.pobierz_dane("liczba");  // asking for a record changes nothing
    Dictionary file = saved();
    // The entry comes back with just its two members, although another bed has grown and been
    // saved meanwhile.
    EXPECT_EQ(to_json(file.get("bez_wzrostu")), lacking);
    EXPECT_EQ(file.get("liczba"), Variant(5));
    EXPECT_NEAR(file.get("rosnie").as_dictionary()->get("procent_wzrostu").as_real(), 0.6, 1e-9);

    DaneRosliny& changed = plants.pobierz_dane("bez_wzrostu");
    // This differs from the true of a new record, which is enough for the bed's own data to
    // replace the kept entry. The other unusable entry is untouched by that and stays 5.
    changed.widocznosc_kopanie_kopca = false;
    file = saved();
    EXPECT_EQ(file.get("bez_wzrostu"), Variant(changed.dane_do_zapisu()));
    EXPECT_EQ(file.get("liczba"), Variant(5));
}

TEST_F(PlantStore, DamagedFileLoadsNothingAndIsNeverOverwritten) {
    // The first text does not parse; the other two are valid JSON, but their top level is not an
    // object, and they are treated the same.
    for (const char* file : {"nie json", "[{}]", "\"text\""}) {
        SCOPED_TRACE(file);
        GameWorld run;
        run.write_file("dane_roslin.save", file);
        run.plants.first_start();
        ASSERT_EQ(run.log.lines().size(), 1u);
        EXPECT_EQ(run.log.lines()[0].rfind("PlantData: cannot read dane_roslin.save: ", 0), 0u) << run.log.lines()[0];
        EXPECT_TRUE(run.plants.dane_roslin().empty());
        // Gives the store a record worth saving, so the refusal below is due to the failed load
        // and not to an empty store.
        run.plants.pobierz_dane("grzadka");
        run.log.clear();
        run.plants.save_game();
        EXPECT_EQ(run.log.lines(),
                  std::vector<std::string>{"PlantData: not saving, dane_roslin.save could not be read"});
        EXPECT_EQ(run.read_file("dane_roslin.save"), file);
    }
}

}  // namespace
}  // namespace orvik
