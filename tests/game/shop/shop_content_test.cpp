/*
 * Loads the game's real content folder and checks that its separate data files agree: each pack in
 * the catalogue needs a picture on disk, a product with a readable price in the sandbox store, and
 * a name in five languages. It fails when a pack is added to one of these places and forgotten in
 * another.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/game_classes.hpp"
#include "game/shop/purchase_data.hpp"
#include "game/shop/purchase_price_rules.hpp"
#include "game/state/data_manager.hpp"
#include "plugins/sandbox_billing_store.hpp"

namespace orvik {
namespace {

// Every pack of the game's shop can be bought on the desktop and is named in every language.
TEST(ShopContent, EveryPackHasAPictureAStoreProductAndANameInEachLanguage) {
    const std::filesystem::path content = ORVIK_SOURCE_DIR "/content";
    ClassRegistry registry;
    // The classes are registered before the scene is instantiated, and the services are set before
    // the data manager joins the tree.
    register_engine_classes(registry);
    register_game_classes(registry);
    SceneLoader loader(registry, content);
    SceneTree tree;
    EngineServices services;
    services.loader = &loader;
    tree.set_services(services);
    tree.root().add_child(loader.instantiate("scenes/globals/data_manager.json"));
    DataManager* data = DataManager::of(tree.root());
    ASSERT_NE(data, nullptr);
    // The catalogue below is read from this data, so loading comes first.
    data->load_data();
    Translation translation;
    for (const auto& entry : std::filesystem::directory_iterator(content / "translations")) {
        translation.load_csv_file(entry.path());
    }
    const std::vector<SandboxBillingStore::Product> products =
        SandboxBillingStore::read_products(content / "store/sandbox_products.json");

    const auto& packs = Catalogue::of(*data).all<PurchaseData>();
    EXPECT_EQ(packs.size(), 5u);
    for (const auto& [id, pack] : packs) {
        EXPECT_TRUE(std::filesystem::exists(content / pack->pack_image)) << id;
        const auto product = std::find_if(products.begin(), products.end(), [&](const auto& p) { return p.id == id; });
        // A missing product ends the test here, because the next check dereferences the iterator.
        ASSERT_NE(product, products.end()) << id << " is not sold by the sandbox store";
        // price_text gives no value unless the micros are plain digits, so a product priced "4.99"
        // would fail.
        EXPECT_TRUE(price_text(product->micros)) << id;
        for (const char* locale : {"en", "pl", "de", "ru", "id"}) {
            translation.set_locale(locale);
            EXPECT_TRUE(translation.has(pack->get_purchase_name())) << id << " has no name in " << locale;
        }
    }
}

}  // namespace
}  // namespace orvik
