#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/catalogue/ordered_record_map.hpp"
#include "game/catalogue/record_kind.hpp"
#include "game/state/data_manager.hpp"

namespace orvik {

class ClassRegistry;

// The designers' records of one run, kind by kind (record_kinds): each kind's data scenes and
// its records by id. DataManager owns it and has it read the scenes once; the scenes stay
// alive here and never join the running game.
class Catalogue : public DataManager::Records {
public:
    // The catalogue the data service owns, made and handed to it on first use.
    static Catalogue& of(DataManager& manager);
    // DataManager's class: a path-list setting per record kind, and load_data.
    static void register_data_manager(ClassRegistry& registry);

    // Null for an id the catalogue does not hold, and before the load.
    template <class T>
    T* find(std::string_view id) const {
        return _shelf<T>().records.find(id);
    }
    // Every record of the kind, in the order their ids were first read. The records are the
    // catalogue's own: what the shop writes into them stays there.
    template <class T>
    const OrderedRecordMap<T>& all() const {
        return _shelf<T>().records;
    }
    // The kind's data scenes, as paths in the content folder.
    template <class T>
    const std::vector<std::string>& paths() const {
        return _shelf<T>().paths;
    }
    template <class T>
    void set_paths(std::vector<std::string> paths) {
        _shelf<T>().paths = std::move(paths);
    }

    // Instances every data scene, kind by kind, and collects each kind's records below the
    // scene's top node, depth-first: a later record with a known id replaces the earlier one
    // in its place. A path without a scene is logged and passed by. Then each item record takes
    // the tiers of its economy record; one line names the goods the economy does not price.
    void load(SceneLoader& loader, const std::vector<Node*>& item_records) override;

private:
    template <class T>
    struct Shelf {
        std::vector<std::string> paths;
        OrderedRecordMap<T> records;
    };
    template <class Kinds>
    struct ShelvesOf;
    template <class... T>
    struct ShelvesOf<const std::tuple<RecordKind<T>...>> {
        using type = std::tuple<Shelf<T>...>;
    };

    template <class T>
    Shelf<T>& _shelf() {
        return std::get<Shelf<T>>(shelves_);
    }
    template <class T>
    const Shelf<T>& _shelf() const {
        return std::get<Shelf<T>>(shelves_);
    }
    template <class T>
    void _load_kind(SceneLoader& loader);

    typename ShelvesOf<decltype(record_kinds)>::type shelves_;
    std::vector<std::unique_ptr<Node>> data_scenes_;
};

}  // namespace orvik
