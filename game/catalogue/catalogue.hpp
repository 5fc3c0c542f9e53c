#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/class_registry.hpp"
#include "game/catalogue/ordered_record_map.hpp"
#include "game/catalogue/record_kind.hpp"
#include "game/state/data_manager.hpp"

namespace orvik {

// The designers' records of one run, kind by kind: each kind's data scenes and its records by
// id. DataManager owns it and has it read the scenes once; the scenes stay alive here and never
// join the running game. The catalogue is a table of any record kinds: which kinds there are is
// the features' business (game/record_kinds.hpp), so none of them is named here.
class Catalogue : public DataManager::Records {
public:
    // The catalogue the data service owns, made and handed to it on first use.
    static Catalogue& of(DataManager& manager);
    // DataManager's class: a path-list setting per kind of `kinds` (a tuple of RecordKind<T>),
    // and load_data.
    template <class Kinds>
    static void register_data_manager(ClassRegistry& registry, const Kinds& kinds);

    // Null for an id the catalogue does not hold, and before the load.
    template <class T>
    T* find(std::string_view id) const {
        const Shelf<T>* shelf = _find_shelf<T>();
        return shelf ? shelf->records.find(id) : nullptr;
    }
    // Every record of the kind, in the order their ids were first read. The records are the
    // catalogue's own: what the shop writes into them stays there.
    template <class T>
    const OrderedRecordMap<T>& all() const {
        static const OrderedRecordMap<T> none;
        const Shelf<T>* shelf = _find_shelf<T>();
        return shelf ? shelf->records : none;
    }
    // The kind's data scenes, as paths in the content folder.
    template <class T>
    const std::vector<std::string>& paths() const {
        static const std::vector<std::string> none;
        const Shelf<T>* shelf = _find_shelf<T>();
        return shelf ? shelf->paths : none;
    }
    template <class T>
    void set_paths(std::vector<std::string> paths) {
        _shelf<T>().paths = std::move(paths);
    }

    // Instances every data scene, kind by kind in the order their paths were first set, and
    // collects each kind's records below the scene's top node, depth-first: a later record
    // with a known id replaces the earlier one in its place. A path without a scene is logged
    // and passed by. Then each item record takes the tiers of its economy record; one line
    // names the goods the economy does not price.
    void load(SceneLoader& loader, const std::vector<Node*>& item_records) override;

    // A data scene read by the load, with its path in the content folder.
    struct DataScene {
        std::string path;
        std::unique_ptr<Node> top;
    };
    // Every data scene read, in load order.
    const std::vector<DataScene>& data_scenes() const { return data_scenes_; }

private:
    struct ShelfBase {
        virtual ~ShelfBase() = default;
        virtual void collect(const Node& scene) = 0;
        std::vector<std::string> paths;
    };
    template <class T>
    struct Shelf final : ShelfBase {
        void collect(const Node& scene) override { collect_records(scene, records); }
        OrderedRecordMap<T> records;
    };

    template <class T>
    Shelf<T>* _find_shelf() const {
        for (const auto& [type, shelf] : shelves_) {
            if (type == typeid(T)) return static_cast<Shelf<T>*>(shelf.get());
        }
        return nullptr;
    }
    template <class T>
    Shelf<T>& _shelf() {
        if (Shelf<T>* shelf = _find_shelf<T>()) return *shelf;
        auto made = std::make_unique<Shelf<T>>();
        Shelf<T>& shelf = *made;
        shelves_.emplace_back(typeid(T), std::move(made));
        return shelf;
    }

    // A handful of kinds: a list beats a map.
    std::vector<std::pair<std::type_index, std::unique_ptr<ShelfBase>>> shelves_;
    std::vector<DataScene> data_scenes_;
};

template <class Kinds>
void Catalogue::register_data_manager(ClassRegistry& registry, const Kinds& kinds) {
    using Paths = SettingValue<std::vector<std::string>>;
    auto builder = registry.add<DataManager>("DataManager", "Node");
    for_each_kind(kinds, [&]<class T>(const RecordKind<T>& kind) {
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

}  // namespace orvik
