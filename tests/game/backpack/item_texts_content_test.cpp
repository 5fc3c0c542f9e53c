/*
 * Loads the game's real item scene and translation tables and looks up the name and card keys of
 * each record that a backpack page lists, once per language. It needs the source tree at run time,
 * since the content is read from there.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"
#include "game/backpack/backpack_page_rules.hpp"
#include "game/backpack/item_text_rules.hpp"
#include "game/game_classes.hpp"
#include "game/state/item_data.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// Goes on below a record too, so nested records are found. The pointers are borrowed from the tree
// and hold only while it lives.
void collect_records(const Node& node, std::vector<const ItemData*>& records) {
    if (const auto* record = dynamic_cast<const ItemData*>(&node)) records.push_back(record);
    for (const auto& child : node.children()) collect_records(*child, records);
}

// Asks the backpack's own listing rule, so a record that no page lists needs no texts.
bool in_backpack(const ItemData& record) {
    for (const ItemData::ITEM_TYPE page : {ItemData::ITEM_TYPE::tools, ItemData::ITEM_TYPE::items,
                                           ItemData::ITEM_TYPE::seeds, ItemData::ITEM_TYPE::foods}) {
        if (listed_on_backpack_page(record, page)) return true;
    }
    return false;
}

// The item texts are found by keys made from the ids at run time, so no check of the scenes'
// keys sees them: every item the backpack lists needs its name and its card in every language.
TEST(ItemTextsContent, EveryBackpackItemHasItsNameAndItsCardInEveryLanguage) {
    const fs::path content = fs::path(ORVIK_SOURCE_DIR) / "content";
    ClassRegistry registry;
    register_engine_classes(registry);
    register_game_classes(registry);
    SceneLoader loader(registry, content);
    const std::unique_ptr<Node> items = loader.instantiate("scenes/globals/items.json");
    ASSERT_TRUE(items);
    std::vector<const ItemData*> records;
    collect_records(*items, records);

    Translation translation;
    for (const auto& table : fs::directory_iterator(content / "translations")) {
        if (table.path().extension() == ".csv") translation.load_csv_file(table.path());
    }
    // Gaps are gathered and compared once, so a single failure names each missing language and
    // key.
    std::vector<std::string> missing;
    size_t listed = 0;
    for (const char* language : {"en", "pl", "de", "ru", "id"}) {
        translation.set_locale(language);
        for (const ItemData* record : records) {
            if (!in_backpack(*record)) continue;
            ++listed;
            for (const std::string& key : {item_name_key(record->id()), item_about_key(record->id())}) {
                if (!translation.has(key)) missing.push_back(std::string(language) + " " + key);
            }
        }
    }
    // Without this, an item scene with no listed records would pass with nothing checked.
    EXPECT_GT(listed, 0u);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
}  // namespace orvik
