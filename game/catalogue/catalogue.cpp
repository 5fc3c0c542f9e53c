#include "game/catalogue/catalogue.hpp"

#include "engine/class_registry.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "game/catalogue/item_tiers.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

Catalogue& Catalogue::of(DataManager& manager) {
    if (auto* catalogue = dynamic_cast<Catalogue*>(manager.records())) return *catalogue;
    auto made = std::make_unique<Catalogue>();
    Catalogue& catalogue = *made;
    manager.set_records(std::move(made));
    return catalogue;
}

void Catalogue::register_data_manager(ClassRegistry& registry) {
    using Paths = SettingValue<std::vector<std::string>>;
    auto builder = registry.add<DataManager>("DataManager", "Node");
    for_each_record_kind([&]<class T>(const RecordKind<T>& kind) {
        builder.setting(
            std::string(kind.setting), Paths::type(),
            [](const DataManager& manager) {
                const auto* catalogue = dynamic_cast<const Catalogue*>(manager.records());
                return Paths::to(catalogue ? catalogue->paths<T>() : std::vector<std::string>());
            },
            [](DataManager& manager, const Variant& value) { of(manager).set_paths<T>(Paths::from(value)); });
    });
    builder.method("load_data", &DataManager::load_data);
}

void Catalogue::load(SceneLoader& loader, const std::vector<Node*>& item_records) {
    for_each_record_kind([&]<class T>(const RecordKind<T>&) { _load_kind<T>(loader); });
    std::vector<ItemData*> items;
    items.reserve(item_records.size());
    for (Node* node : item_records) {
        if (auto* item = dynamic_cast<ItemData*>(node)) items.push_back(item);
    }
    const std::vector<std::string> unpriced = derive_item_tiers(all<EconomyItemData>(), items);
    if (unpriced.empty()) return;
    std::string ids;
    for (const std::string& id : unpriced) ids += (ids.empty() ? "" : ", ") + id;
    log::line("Catalogue: no economy record prices " + ids + "; their price tiers stay as the item records set them");
}

template <class T>
void Catalogue::_load_kind(SceneLoader& loader) {
    Shelf<T>& kind = _shelf<T>();
    for (const std::string& path : kind.paths) {
        std::unique_ptr<Node> scene = loader.instantiate(path);
        if (!scene) {
            log::line("DataManager: cannot load data scene " + path);
            continue;
        }
        collect_records(*scene, kind.records);
        data_scenes_.push_back(std::move(scene));
    }
}

}  // namespace orvik
