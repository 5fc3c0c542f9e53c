#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/scene_loader.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/record_kind.hpp"

namespace orvik {

// One kind of the catalogue's records as the duplicate check reads it: the data service's setting
// that lists the kind's data scenes, the scenes it lists, and the id of a node of the kind.
struct CatalogueKeys {
    std::string_view setting;
    std::vector<std::string> (*data_scenes)(const DataManager& manager);
    const std::string* (*id_of)(const Node& node);  // null for a node of another class
};

// The keys of every kind of `kinds`, a tuple of RecordKind<T> (the game's is record_kinds).
template <class Kinds>
std::vector<CatalogueKeys> catalogue_keys(const Kinds& kinds) {
    std::vector<CatalogueKeys> keys;
    for_each_kind(kinds, [&]<class T>(const RecordKind<T>& kind) {
        keys.push_back({kind.setting,
                        [](const DataManager& manager) {
                            const auto* catalogue = dynamic_cast<const Catalogue*>(manager.records());
                            return catalogue ? catalogue->paths<T>() : std::vector<std::string>();
                        },
                        [](const Node& node) -> const std::string* {
                            const auto* record = dynamic_cast<const T*>(&node);
                            return record ? &record->id : nullptr;
                        }});
    });
    return keys;
}

// Records the game looks up by a key, written twice: the lookup sees one of them and the other
// is lost without a word. Item records by id within a scene; the catalogue's records by id over
// the data scenes the data service lists for their kind; a scene's plant definitions by their
// seed. One fault per second record, naming both. A pair met again through an instance of its
// scene is reported once, in the scene that holds it.
class DuplicateRecords {
public:
    explicit DuplicateRecords(std::vector<CatalogueKeys> catalogue) : catalogue_(std::move(catalogue)) {}

    void collect(const std::string& file, const Node& top);
    std::vector<ContentError> faults() const;

private:
    struct Keyed {
        std::string_view kind;  // the lookup: "items", "plants" or a catalogue kind's setting
        std::string class_name;
        std::string key;
        ContentError place;  // file, node and the setting of the key
    };
    struct Pair {
        const Keyed* first = nullptr;
        const Keyed* second = nullptr;
    };

    void _visit(const std::string& file, const Node& node, const Node& top);
    // Where the record's lookup searches: a catalogue kind's listed data scenes, else its scene.
    // None for a catalogue record outside them, which nothing looks up.
    std::optional<std::string> _lookup_of(const Keyed& record) const;
    std::vector<Pair> _pairs() const;

    std::vector<CatalogueKeys> catalogue_;
    std::vector<Keyed> records_;
    // Each catalogue kind's data scenes, from the data service's path lists.
    std::map<std::string, std::vector<std::string>, std::less<>> data_scenes_;
};

}  // namespace orvik
