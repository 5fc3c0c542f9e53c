/*
 * Reads the designers' data scenes into one shelf per record kind, then passes price tiers from
 * the economy records to the item records. Paths must be set before load, which walks only the
 * shelves that exist by then.
 */
#include "game/catalogue/catalogue.hpp"

#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/item_tiers.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

Catalogue& Catalogue::of(DataManager& manager) {
    if (auto* catalogue = dynamic_cast<Catalogue*>(manager.records())) return *catalogue;
    auto made = std::make_unique<Catalogue>();
    // Taken before the move empties `made`; the object itself stays at the same address.
    Catalogue& catalogue = *made;
    manager.set_records(std::move(made));
    return catalogue;
}

void Catalogue::load(SceneLoader& loader, const std::vector<Node*>& item_records) {
    for (const auto& [type, shelf] : shelves_) {
        for (const std::string& path : shelf->paths) {
            std::unique_ptr<Node> scene = loader.instantiate(path);
            if (!scene) {
                log::line("DataManager: cannot load data scene " + path);
                continue;
            }
            // Collected first, because the next line moves the scene into data_scenes_.
            shelf->collect(*scene);
            data_scenes_.push_back({path, std::move(scene)});
        }
    }
    std::vector<ItemData*> items;
    items.reserve(item_records.size());
    for (Node* node : item_records) {
        if (auto* item = dynamic_cast<ItemData*>(node)) items.push_back(item);
    }
    // Runs after the loop over all shelves, since the economy records may sit on any one of them.
    const std::vector<std::string> unpriced = derive_item_tiers(all<EconomyItemData>(), items);
    if (unpriced.empty()) return;
    std::string ids;
    for (const std::string& id : unpriced) ids += (ids.empty() ? "" : ", ") + id;
    log::line("Catalogue: no economy record prices " + ids + "; their price tiers stay as the item records set them");
}

}  // namespace orvik
