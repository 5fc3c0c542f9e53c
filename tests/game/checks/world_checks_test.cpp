#include "game/checks/world_checks.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/content_check.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"
#include "game/game_classes.hpp"
#include "game/record_kinds.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The world faults of a fixture content folder under tests/game/checks/fixtures, as the
// content check prints them.
std::vector<std::string> world_faults(const std::string& fixture) {
    const fs::path content = fs::path(ORVIK_SOURCE_DIR) / "tests/game/checks/fixtures" / fixture;
    ClassRegistry registry;
    register_engine_classes(registry);
    register_game_classes(registry);
    SceneLoader loader(registry, content);
    SceneTree tree;
    LogCapture quiet;

    Translation tables;
    std::error_code ec;
    std::vector<fs::path> csv;
    for (const fs::directory_entry& entry : fs::directory_iterator(content / "translations", ec))
        csv.push_back(entry.path());
    std::sort(csv.begin(), csv.end());
    for (const fs::path& table : csv) tables.load_csv_file(table);

    WorldChecks world(registry, catalogue_keys(record_kinds));
    const std::vector<ContentError> scene_faults =
        check_content(loader, tree.root(), list_scene_files(content),
                      [&world](const std::string& file, const Node& top) { world.collect(file, top); });
    EXPECT_EQ(scene_faults, std::vector<ContentError>{}) << "the fixture itself must be sound";
    std::vector<std::string> lines;
    for (const ContentError& fault : world.faults(tables)) lines.push_back(fault.to_text());
    return lines;
}

TEST(WorldChecks, ReportEachFaultOfTheirFixtureAndNothingElse) {
    struct Case {
        const char* fixture;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // By item id. The wood that sawing needs is chopped and the boards are sawn; the axe is in hand from
        // the start; the gold of a cost counted 0 is never asked.
        {"unsourced_item",
         {"scenes/play/las.json Fence: setting \"id\": item \"gwozdz\" is needed here, but nothing in the world gives "
          "it",
          "data/crafts.json Table/Table: setting \"tool_id\": item \"mlotek\" is needed here, but nothing in the world "
          "gives it"}},
        // Without coins or an axe nothing gives either back: the order that pays coins wants
        // wood, and the shop's coins cost real money. The pickaxe is won back with free sticks.
        {"dead_end",
         {"scenes/play/las.json BuyAxe: no dead end: with no coins and no tools the player can never get back coin",
          "scenes/play/las.json Chop: no dead end: with no coins and no tools the player can never get back siekiera"}},
        // Sticks are free and an order pays coins for them; the coins buy the axe.
        {"no_dead_end", {}},
        // An offer that costs nothing gives its item; work gives the tool points an offer asks.
        {"sourced_items", {}},
        // The title and the chop are whole, "12" is shown as it stands, the first talk's page 3 is
        // its end and meant to be absent.
        {"untranslated_text",
         {"scenes/play/las.json Hint: setting \"text\": key \"FOREST_HINT\" has no text in de, id",
          "scenes/play/las.json Lost: setting \"text\": key \"FOREST_LOST\" has no text in en, pl, de, ru, id",
          "data/missions.json Soltys: mission dialogue: key \"mission_soltys_2_2\" has no text in en, pl, de, ru, id",
          "data/missions.json Soltys: mission dialogue: key \"mission_soltys_are_you_ready\" has no text in ru"}},
        // The tutorial, the first scene, the map's village and the quarry behind the forest are
        // reached; a scene in a folder below is a part, not a place.
        {"unreachable_scene",
         {"scenes/play/wioska.json ToMill: setting \"next_scene\": \"mlyn\" is no play scene",
          "scenes/play/targ.json: play scene \"targ\" is reached neither from the map nor from any scene the map "
          "opens"}},
        // A gate must name a building a scene puts up and a giver the data has; a place, a play scene.
        {"place_gates",
         {"data/places.json Village: setting \"open_after_building\": no scene puts up building \"wioska_most\"",
          "data/places.json Village: setting \"open_after_giver\": no data has mission giver \"soltys\"",
          "data/places.json Castle: setting \"id\": place \"zamek\" is no play scene"}},
        // Across the data scenes the data service lists for a kind, below each scene's top; within
        // a scene for items and plants. The item records' pair comes back through the manager's
        // instance of them, and the unlisted drafts are never read.
        {"duplicate_records",
         {"data/crafts_more.json Forge: setting \"id\": another CraftData has \"warsztat\" too (data/crafts.json "
          "Tools/Axe); only one of them counts",
          "scenes/globals/items.json coin2: setting \"id\": another ItemData has \"coin\" too "
          "(scenes/globals/items.json coin); only one of them counts",
          "scenes/play/farma.json BigCarrot: setting \"need_seed\": another PlantData has \"nasiona\" too "
          "(scenes/play/farma.json Carrot); only one of them counts"}},
        // What is given under an id without a record, kind by kind; needs and empty ids are no gifts.
        {"unknown_items",
         {"data/records.json Bench/Plank: setting \"received_id\": no item record has id \"deska\"",
          "data/records.json Chest/Apple: setting \"id\": no item record has id \"jablko\"",
          "data/records.json Babcia/Wood/Gold: setting \"id\": no item record has id \"zloto\"",
          "data/records.json Pack/Gems: setting \"item_id\": no item record has id \"rubin\"",
          "scenes/play/las.json Saw: setting \"get_id\": no item record has id \"deska\"",
          "scenes/play/las.json Sticks: setting \"id\": no item record has id \"patyk\""}},
        // The part's own top is judged where it is instanced; the row waits for its owner's length.
        {"endless_progress",
         {"scenes/play/farma.json Still: setting \"speed\": 0 is not above 0, so the plant never ripens and its "
          "seed is lost",
          "scenes/play/farma.json Shrinking: setting \"speed\": -0.5 is not above 0, so the plant never ripens and "
          "its seed is lost",
          "scenes/play/farma.json Endless: setting \"max_progress\": 0 is not above 0, so the work never finishes",
          "scenes/play/farma.json Backwards: setting \"max_progress\": -2 is not above 0, so the work never "
          "finishes",
          "scenes/play/farma.json Unset: setting \"max_progress\": 0 is not above 0, so the work never finishes"}},
        // Logs bought at 3 a piece for an order paying 13 for four; stones bought for an order paying
        // part in a log the market buys. An order at the tier the market asks pays no more than
        // its stones cost.
        {"economy_orders",
         {"data/orders.json Board/Logs: economy loop: 5 × order at data/orders.json Board/Logs, 4 × buy at "
          "scenes/play/las.json BuyWood gain 5 coin with no energy, tool wear or waiting; price or change one of them",
          "data/orders.json Board/StonesForLogs: economy loop: 5 × order at data/orders.json Board/StonesForLogs, 1 × "
          "sell at scenes/play/las.json SellWood, 2 × buy at scenes/play/las.json BuyStone gain 5 coin with no energy, "
          "tool wear or waiting; price or change one of them"}},
        // A round trip of two offers gains logs; the stage's offer is made once.
        {"economy_exchanges",
         {"scenes/play/las.json StonesForLogs: economy loop: 2 × exchange at scenes/play/las.json StonesForLogs, 3 × "
          "exchange at scenes/play/las.json LogsForStones gain 2 drewno with no energy, tool wear or waiting; price or "
          "change one of them"}},
        // Sticks sold dearer than bought; stones for 0 coins. The saw's boards sell for more than
        // their logs cost, but sawing takes energy and wears the axe.
        {"economy_market",
         {"scenes/play/las.json SellSticks: economy loop: 1 × sell at scenes/play/las.json SellSticks, 1 × buy at "
          "scenes/play/las.json BuySticks gain 2 coin with no energy, tool wear or waiting; price or change one of "
          "them",
          "scenes/play/las.json BuyStones: economy loop: 1 × buy at scenes/play/las.json BuyStones gain 5 kamien with "
          "no energy, tool wear or waiting; price or change one of them"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fixture);
        EXPECT_EQ(world_faults(test.fixture), test.expected);
    }
}

}  // namespace
}  // namespace orvik
