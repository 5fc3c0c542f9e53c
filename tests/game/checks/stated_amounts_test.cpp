/*
 * Runs the stated amounts check over a small fixture content folder and compares its whole report
 * with the expected one. check_content hands the top node of a scene to the collector, and the
 * faults are worked out afterwards against the translation table. So the table must be loaded and
 * the scenes collected before faults is called. The lists are compared in order, so a missing,
 * extra or moved fault fails the test.
 */
#include "game/checks/stated_amounts.hpp"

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

namespace orvik {
namespace {

namespace fs = std::filesystem;

TEST(StatedAmounts, ReportDigitsWhereTheDataHoldsTheAmountAndPlaceholdersNoRecordGives) {
    const fs::path content = fs::path(ORVIK_SOURCE_DIR) / "tests/game/checks/fixtures/stated_amounts";
    ClassRegistry registry;
    register_engine_classes(registry);
    register_game_classes(registry);
    SceneLoader loader(registry, content);
    SceneTree tree;
    LogCapture quiet;
    Translation tables;
    // Stops the test at once when the table does not load: without its texts the comparison at the
    // end would say nothing about the check.
    ASSERT_TRUE(tables.load_csv_file(content / "translations/texts.csv"));

    StatedAmounts amounts(registry);
    check_content(loader, tree.root(), list_scene_files(content),
                  [&amounts](const std::string& file, const Node& top) { amounts.collect(file, top); });
    // to_text joins file, node, setting and message into one line, so the expected list pins the
    // wording as well as the place of a fault.
    std::vector<std::string> lines;
    for (const ContentError& fault : amounts.faults(tables)) lines.push_back(fault.to_text());

    // The title stands apart from any record; the saw's good hint and the talk's Polish page pass.
    // The question shows over every mission, so the coins that this one pays are its to state.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "scenes/play/las.json Burn: setting \"text_use\": key \"ACTION_BURN\" states the number 3 (in "
                         "en) where a placeholder such as {need:ITEM} should follow the data",
                         "scenes/play/las.json KilnHint: setting \"text\": key \"HINT_KILN\" states the number 1 (in "
                         "pl) where a placeholder such as {need:ITEM} should follow the data",
                         "scenes/play/las.json WrongSaw: setting \"text\": key \"HINT_WRONG_SAW\" states "
                         "{need:zelazo}, which its record does not give",
                         "data/missions.json Babcia: mission dialogue: key \"mission_babcia_1_1\" states the number 6 "
                         "(in en, de) where a placeholder such as {need:ITEM} should follow the data",
                         "data/missions.json Babcia: mission dialogue: key \"mission_babcia_1_2\" states "
                         "{need:marchew}, which its record does not give",
                     }));
}

}  // namespace
}  // namespace orvik
