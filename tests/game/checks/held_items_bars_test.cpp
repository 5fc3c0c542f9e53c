#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/content_check.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "game/checks/world_conversions.hpp"
#include "game/game_classes.hpp"
#include "game/widgets/held_items_row.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

void collect_bar_items(const Node& node, std::set<std::string>& items) {
    if (const auto* row = dynamic_cast<const HeldItemsRow*>(&node)) items.insert(row->items.begin(), row->items.end());
    for (const auto& child : node.children()) collect_bar_items(*child, items);
}

// The ids of the records the backpack lists; the rest (money, energy, tool points) has bars of its own.
void collect_shown_records(const Node& node, std::set<std::string>& ids) {
    if (const auto* record = dynamic_cast<const ItemData*>(&node); record && record->type != ItemData::ITEM_TYPE::none)
        ids.insert(record->id());
    for (const auto& child : node.children()) collect_shown_records(*child, ids);
}

// What the player comes to a place for: what its work, piles, beds and fishing give, and what
// its deposits ask for. Tools worn by work and hidden counters (no backpack page) are not.
std::set<std::string> place_items(const Conversion& conversion, const std::set<std::string>& shown) {
    std::set<std::string> items;
    if (conversion.as<conversion::Work>() || conversion.as<conversion::Pile>() || conversion.as<conversion::Bed>() ||
        conversion.as<conversion::Fishing>()) {
        items.insert(conversion.gives.begin(), conversion.gives.end());
    }
    if (conversion.as<conversion::Deposit>()) {
        for (const Conversion::Take& take : conversion.takes) items.insert(take.id);
    }
    std::erase_if(items, [&](const std::string& id) { return !shown.contains(id); });
    return items;
}

TEST(HeldItemsBars, EachShippedBarListsWhatItsPlaceGivesAndAsksFor) {
    ClassRegistry registry;
    register_engine_classes(registry);
    register_game_classes(registry);
    SceneLoader loader(registry, fs::path(ORVIK_SOURCE_DIR) / "content");
    LogCapture quiet;
    std::vector<std::unique_ptr<Node>> scenes;
    WorldConversions world;
    std::map<std::string, std::set<std::string>> bars;
    std::set<std::string> shown;
    for (const std::string& file : list_scene_files(loader.content_dir())) {
        scenes.push_back(loader.instantiate(file, nullptr));
        if (!scenes.back()) continue;
        world.collect(file, *scenes.back());
        collect_shown_records(*scenes.back(), shown);
        std::set<std::string> items;
        collect_bar_items(*scenes.back(), items);
        if (!items.empty()) bars[file] = items;
    }
    const std::vector<Conversion> conversions = world.conversions();
    ASSERT_FALSE(bars.empty());
    std::set<std::string> missing;
    for (const Conversion& conversion : conversions) {
        // The farm and the lake draw their harvests from tables and show them in the harvest
        // menu rather than in a bar.
        const auto bar = bars.find(conversion.file);
        if (bar == bars.end()) continue;
        for (const std::string& id : place_items(conversion, shown)) {
            if (!bar->second.contains(id)) missing.insert(conversion.file + ": " + id);
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

}  // namespace
}  // namespace orvik
