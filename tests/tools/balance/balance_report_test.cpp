#include "tools/balance/balance_report.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace orvik::balance {
namespace {

namespace fs = std::filesystem;

// A two-step route: chop wood to clear the forest path, which opens the farmstead, whose four
// buildings ask for wood and sticks. Energy runs short, so chopping waits and picking fills waits.
const fs::path kFixture = fs::path(ORVIK_SOURCE_DIR) / "tests/tools/balance/fixture";

const std::string kPage = R"PAGE(# Balance: the route of a new player

Written by the balance tool from the content; do not edit it by hand. Regenerate it with
`cmake --build build/test --target orvik_balance && build/test/orvik_balance --content content --out docs/BALANCE.md`.

## Settings

- Pace: 2.0 taps a second; 10 s to go to a place and read it, once per place a step works in; 20 s a fish; 15 s to read a mission and hand it in.
- Energy (from the content): 20 at the start, at most 20, one point back every 2.0 s.
- The steps: each place opens when its gate is met, and each chapter's goal (the map's goal line) is put up building by building; a gate that names a building comes after the goal's buildings listed before it, and a place after the one its gate's building or giver stands in.
- Each step makes what its gate asks for by the quickest source the world offers, from what is left of the steps before; picking is kept for the waits for energy and crops; a wait for energy is also filled with fish caught and eaten, where a fish restores more than its cast takes and a rod is in hand or bought with the coins in hand; a harvest counts only its sure pieces.
- The promise: the route takes at least 83 minutes, something new (a place, a stage, a mission, a recipe) comes at least every 17.0 minutes, and no step waits more than 3.0 minutes in all with nothing else to do.

## The route

| Step | Gate | Active min | Energy wait min | Growth wait min | Total min |
|---|---|---:|---:|---:|---:|
| 1. Open zagroda | las_sciezka: 1 stage | 0.5 | 0.4 | 0.0 | 0.9 |
| 2. Put up wioska_dom | wioska_dom: 1 stage | 0.5 | 0.1 | 0.0 | 0.5 |
| 3. Put up zagroda_stodola | zagroda_stodola: 1 stage | 0.4 | 0.0 | 0.0 | 0.4 |
| 4. Put up zagroda_plot | zagroda_plot: 1 stage | 0.8 | 0.0 | 0.0 | 0.8 |
| 5. Put up zagroda_ogrod | zagroda_ogrod: 1 stage | 0.5 | 0.0 | 0.0 | 0.5 |

Chapter 1 (GOAL_FARMSTEAD): 3.1 minutes.
Total: 3.1 minutes. Longest wait with nothing else to do: 0.4 minutes (step 1).
Longest stretch without anything new: 0.9 minutes (until las_sciezka's stage 1 built).

## 1. Open zagroda

Gate: las_sciezka: 1 stage.

Asks for: drewno × 6.

- ChopWood in las (siekiera to drewno), 6 taps and 6 energy a run, 1 use of siekiera (20 a piece): 6 times, 6 received

Minutes: 0.5 active, 0.4 waiting for energy, 0.0 waiting for crops; 0.9 in all.

## 2. Put up wioska_dom

Gate: wioska_dom: 1 stage.

Asks for: drewno × 2.

- ChopWood in las (siekiera to drewno), 6 taps and 6 energy a run, 1 use of siekiera (20 a piece): 2 times, 2 received

Minutes: 0.5 active, 0.1 waiting for energy, 0.0 waiting for crops; 0.5 in all.

## 3. Put up zagroda_stodola

Gate: zagroda_stodola: 1 stage.

Asks for: drewno × 1.

- ChopWood in las (siekiera to drewno), 6 taps and 6 energy a run, 1 use of siekiera (20 a piece): 1 time, 1 received

Minutes: 0.4 active, 0.0 waiting for energy, 0.0 waiting for crops; 0.4 in all.

## 4. Put up zagroda_plot

Gate: zagroda_plot: 1 stage.

Asks for: patyk × 6.

- pick patyk in las: 3 times, 6 picked

Minutes: 0.8 active, 0.0 waiting for energy, 0.0 waiting for crops; 0.8 in all.

## 5. Put up zagroda_ogrod

Gate: zagroda_ogrod: 1 stage.

Asks for: drewno × 3, patyk × 2.

- ChopWood in las (siekiera to drewno), 6 taps and 6 energy a run, 1 use of siekiera (20 a piece): 3 times, 3 received
- pick patyk in las: 1 time, 2 picked

Minutes: 0.5 active, 0.0 waiting for energy, 0.0 waiting for crops; 0.5 in all.

## What is new, and when

- 0.9 min: las_sciezka's stage 1 built
- 0.9 min: zagroda opened
- 1.4 min: wioska_dom's stage 1 built
- 1.8 min: zagroda_stodola's stage 1 built
- 2.6 min: zagroda_plot's stage 1 built
- 3.1 min: zagroda_ogrod's stage 1 built

## Checks

)PAGE";

TEST(BalancePage, PlaysTheFixtureRouteStepByStepFromItsOwnNumbers) {
    const BalanceResult result = balance_report(kFixture, {});
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.markdown,
              kPage + "- the route takes 3.1 minutes, under the 83 minutes a new player should need\n");
    EXPECT_EQ(result.faults,
              std::vector<std::string>{"the route takes 3.1 minutes, under the 83 minutes a new player should need"});
}

TEST(BalancePage, ChecksTheLengthOfTheRouteAndItsWaitsByItsSettings) {
    struct Case {
        const char* what;
        BalanceSettings settings;
        std::vector<std::string> faults;
    };
    BalanceSettings kept;
    kept.minimum_route_minutes = 1.0;
    BalanceSettings impatient = kept;
    impatient.longest_wait_minutes = 0.2;
    BalanceSettings eager = kept;
    eager.longest_stretch_minutes = 0.4;
    const Case cases[] = {
        {"a route long enough with short waits", kept, {}},
        {"a wait for energy too long",
         impatient,
         {"step 1 (Open zagroda) waits 0.4 minutes with nothing else to do, over the 0.2 allowed"}},
        {"a stretch without anything new too long",
         eager,
         {"the route goes 0.9 minutes without anything new (until las_sciezka's stage 1 built), over the 0.4 "
          "allowed"}},
    };
    for (const Case& c : cases) {
        const BalanceResult result = balance_report(kFixture, c.settings);
        EXPECT_EQ(result.faults, c.faults) << c.what;
        std::string checks = "## Checks\n\n";
        if (c.faults.empty()) checks += "The route keeps the promise.\n";
        for (const std::string& fault : c.faults) checks += "- " + fault + "\n";
        EXPECT_EQ(result.markdown.substr(result.markdown.find("## Checks")), checks) << c.what;
    }
}

TEST(BalancePage, AToolThatWearsOutWithNothingToReplaceItStopsTheRouteAtItsStep) {
    testing::TempDir content;
    fs::copy(kFixture, content.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string items = content.read("scenes/globals/items.json");
    const std::string sturdy = R"("max_durability": 20, "durability": 20)";
    items.replace(items.find(sturdy), sturdy.size(), R"("max_durability": 8, "durability": 8)");
    content.write("scenes/globals/items.json", items);

    const BalanceResult result = balance_report(content.path(), {});
    EXPECT_EQ(result.faults,
              std::vector<std::string>{"Put up zagroda_stodola: nothing in the world gives siekiera (1 more needed)"});
    EXPECT_NE(result.markdown.find("| 1. Open zagroda | las_sciezka: 1 stage |"), std::string::npos);
}

// The fixture with more in the forest: `forest` are its extra children (and connections), `items`
// its extra item records; the fence asks for `fence_needs` instead of sticks.
std::string page_with(const std::string& forest, const std::string& items, const std::string& fence_needs) {
    testing::TempDir content;
    fs::copy(kFixture, content.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto replace = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = content.read(file);
        text.replace(text.rfind(from), from.size(), to);
        content.write(file, text);
    };
    replace("scenes/play/las.json", "\n]}", ",\n" + forest);
    replace("scenes/globals/items.json", "\n]}", ",\n" + items + "\n]}");
    replace("scenes/play/zagroda.json", R"("id": "patyk",
        "need": 6)",
            fence_needs);
    return balance_report(content.path(), {}).markdown;
}

// The lines of how step `step` was played.
std::string work_of(const std::string& page, int step) {
    const std::string heading = "## " + std::to_string(step) + ". ";
    const size_t from = page.find("- ", page.find(heading));
    return page.substr(from, page.find("\n\nMinutes", from) - from);
}

TEST(BalancePage, ACatchCostsACastOfTheRodAndABedADigBeforeEachPlanting) {
    struct Case {
        const char* what;
        std::string forest;
        std::string items;
        std::string fence_needs;
        std::string work;
    };
    const Case cases[] = {
        {"a fish, after the rod's cast opens the spot",
         R"({"type": "UseItem", "name": "Rod", "settings": {"use_id": "wedka", "get_id": "punkty_narzedzi", "received_count": 0, "max_progress": 3}},
  {"type": "ManagerLowienia", "name": "Spot", "children": [
    {"type": "LowienieRyb", "name": "Roach", "settings": {"otrzymana_ryba": "ryba", "ilosc_otrzymania": 1}}]}
], "connections": [{"from": "Rod", "signal": "ukonczone", "to": "Spot", "method": "_on_Wedka1_ukonczone"}]})",
         R"(  {"type": "ItemData", "name": "wedka", "settings": {"id": "wedka", "type": "tools", "max_durability": 30, "durability": 30, "count": 1}},
  {"type": "ItemData", "name": "ryba", "settings": {"id": "ryba", "type": "items"}})",
         R"("id": "ryba", "need": 2)",
         "- cast Rod in las, 5 taps and 5 energy a run, 1 use of wedka (30 a piece): 2 times\n"
         "- fish ryba in las: 2 times"},
        {"a carrot, from a bed dug with the spade",
         R"({"type": "PlantData", "name": "Carrot", "settings": {"need_seed": "nasiona", "speed": 0.05}, "children": [
    {"type": "DropItemManager", "name": "DropItems", "children": [
      {"type": "DropItemData", "name": "Carrots", "settings": {"id": "marchew", "always_count": 2}}]}]},
  {"type": "Grzadka", "name": "Bed", "settings": {"id": "bed", "narzedzie_do_kopania": "lopata", "maksimum_kopania": 4}, "children": [
    {"type": "UseItem", "name": "KopanieKopca", "settings": {"get_id": "punkty_narzedzi", "received_count": 0}}]},
  {"type": "GrabItem", "name": "Seeds", "settings": {"id": "nasiona", "max_count": 4}}
]})",
         R"(  {"type": "ItemData", "name": "lopata", "settings": {"id": "lopata", "type": "tools", "max_durability": 10, "durability": 10, "count": 1}},
  {"type": "ItemData", "name": "nasiona", "settings": {"id": "nasiona", "type": "seeds", "count": 5}},
  {"type": "ItemData", "name": "marchew", "settings": {"id": "marchew", "type": "foods"}})",
         R"("id": "marchew", "need": 4)",
         "- dig a bed in las, 6 taps and 6 energy a run, 1 use of lopata (10 a piece): 2 times\n"
         "- grow marchew in las (nasiona, 20 s): 2 times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(work_of(page_with(c.forest, c.items, c.fence_needs), 4), c.work);
    }
}

TEST(BalancePage, AWaitForEnergyIsFilledWithFishEatenWhereAFishRestoresMoreThanItsCastTakes) {
    // The forest's chopping runs out of energy in step 1; a rod and a spot stand beside it.
    const std::string spot =
        R"({"type": "UseItem", "name": "Rod", "settings": {"use_id": "wedka", "get_id": "punkty_narzedzi", "received_count": 0, "max_progress": 3}},
  {"type": "ManagerLowienia", "name": "Spot", "children": [
    {"type": "LowienieRyb", "name": "Roach", "settings": {"otrzymana_ryba": "ryba", "ilosc_otrzymania": 1}}]}
], "connections": [{"from": "Rod", "signal": "ukonczone", "to": "Spot", "method": "_on_Wedka1_ukonczone"}]})";
    auto items = [](const std::string& rod_count, const std::string& restore) {
        return R"(  {"type": "ItemData", "name": "wedka", "settings": {"id": "wedka", "type": "tools", "max_durability": 30, "durability": 30, "count": )" +
               rod_count +
               R"(}},
  {"type": "ItemData", "name": "ryba", "settings": {"id": "ryba", "type": "foods", "energy_restore": )" +
               restore + "}}";
    };
    struct Case {
        const char* what;
        std::string items;
        bool eats;
    };
    const Case cases[] = {
        {"a roach restores 10, its cast takes 5", items("1", "10"), true},
        {"a roach restores less than its cast takes", items("1", "4"), false},
        {"no rod in hand and no counter sells one", items("0", "10"), false},
    };
    const std::string fence = R"("id": "patyk",
        "need": 6)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string page = page_with(spot, c.items, fence);
        const std::string work = work_of(page, 1);
        EXPECT_EQ(work.find("- eat ryba from the backpack") != std::string::npos, c.eats) << work;
        const std::string waits = page.substr(page.find("| 1. Open zagroda |"), 70);
        EXPECT_EQ(waits.find("| 0.0 | 0.0 |") != std::string::npos, c.eats) << waits;
    }
}

// The fixture with its main scene's goal line and its places written anew; `goals` is the line's
// list of goals, or empty for the fixture's own.
BalanceResult report_with(const std::string& goals, const std::string& places) {
    testing::TempDir content;
    fs::copy(kFixture, content.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!goals.empty())
        content.write(
            "scenes/main_scene.json",
            R"({"type": "Node2D", "name": "MainScene", "children": [{"type": "Node2D", "name": "Map", "children": [)"
            R"({"type": "ChapterGoal", "name": "Goal", "settings": {"goals": )" +
                goals + "}}]}]}");
    if (!places.empty()) content.write("data/places.json", places);
    BalanceSettings settings;
    settings.minimum_route_minutes = 1.0;
    return balance_report(content.path(), settings);
}

// The steps' titles in the order the route plays them.
std::vector<std::string> titles_of(const std::string& page) {
    std::vector<std::string> titles;
    for (size_t at = page.find("\n| 1. "); at != std::string::npos; at = page.find("\n| ", at + 1)) {
        const size_t from = page.find(". ", at) + 2;
        titles.push_back(page.substr(from, page.find(" |", from) - from));
    }
    return titles;
}

TEST(BalancePage, StepsFollowTheChaptersAndWhatTheirGatesName) {
    // The shed opens with the garden, the goal's last building, whatever the order of the files.
    const std::string places = R"({"type": "Node", "name": "Places", "children": [
  {"type": "PlaceData", "name": "las", "settings": {"id": "las", "title": "PLACE_FOREST"}},
  {"type": "PlaceData", "name": "szopa", "settings": {"id": "szopa", "title": "PLACE_FOREST", "open_after_building": "zagroda_ogrod", "open_after_stages": 1}},
  {"type": "PlaceData", "name": "zagroda", "settings": {"id": "zagroda", "title": "PLACE_FARMSTEAD", "open_after_building": "las_sciezka", "open_after_stages": 1}}
]})";
    const std::string two_chapters = R"([
  {"text": "GOAL_A", "built": {"zagroda_plot": 1, "zagroda_ogrod": 1}},
  {"text": "GOAL_B", "built": {"wioska_dom": 1}},
  {"text": "GOAL_AFTER"}])";
    const BalanceResult result = report_with(two_chapters, places);
    EXPECT_EQ(result.faults, std::vector<std::string>{});
    EXPECT_EQ(titles_of(result.markdown),
              (std::vector<std::string>{"Open zagroda", "Put up zagroda_plot", "Put up zagroda_ogrod", "Open szopa",
                                        "Put up wioska_dom"}));
    // The shed opens after the first chapter's last building, so it counts towards the second.
    const std::string& page = result.markdown;
    const size_t first = page.find("\nChapter 1 (GOAL_A): ");
    const size_t second = page.find("\nChapter 2 (GOAL_B): ");
    ASSERT_NE(first, std::string::npos) << page;
    ASSERT_NE(second, std::string::npos) << page;
    EXPECT_LT(first, second);
    EXPECT_EQ(page.find("(GOAL_AFTER)"), std::string::npos);
}

TEST(BalancePage, ChaptersThatCannotBePlayedAreNamed) {
    struct Case {
        const char* what;
        std::string goals;
        std::string fault;
    };
    const std::string line = "the main scene's ChapterGoal Goal ";
    const Case cases[] = {
        {"a goal building no scene holds", R"([{"text": "GOAL", "built": {"zagroda_stajnia": 1}}])",
         "the chapters' goal names the building zagroda_stajnia, which no play scene holds"},
        {"stages that are no whole number", R"([{"text": "GOAL", "built": {"wioska_dom": 1.5}}])",
         line + "goal 1: \"wioska_dom\" needs a whole number of stages from 1"},
        {"no goal with buildings", R"([{"text": "GOAL_AFTER"}])", line + "names no goal with buildings"},
        {"a goal without its text", R"([{"built": {"wioska_dom": 1}}])", line + "goal 1 has no text key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BalanceResult result = report_with(c.goals, "");
        EXPECT_EQ(result.faults, std::vector<std::string>{c.fault});
    }
}

TEST(BalancePage, AMainSceneWithoutAGoalLineIsNamed) {
    testing::TempDir content;
    fs::copy(kFixture, content.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    content.write("scenes/main_scene.json", R"({"type": "Node2D", "name": "MainScene"})");
    const BalanceResult result = balance_report(content.path(), {});
    EXPECT_EQ(result.faults, std::vector<std::string>{"the main scene shows no ChapterGoal, the chapters' goals"});
}

TEST(BalancePage, ContentWithoutItsGlobalServicesIsNotMeasured) {
    testing::TempDir empty;
    const BalanceResult result = balance_report(empty.path(), {});
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.faults, std::vector<std::string>{"the global services do not load from " + empty.path().string()});
}

}  // namespace
}  // namespace orvik::balance
