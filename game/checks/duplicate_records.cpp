/*
 * Finds records that share a key within one lookup. Collecting only notes the keyed nodes of each
 * scene and the data scenes that a DataManager lists; what clashes is decided in faults(). Every
 * scene therefore has to be collected before faults() is called, since the lists may turn up after
 * the records they concern.
 */
#include "game/checks/duplicate_records.hpp"

#include <algorithm>

#include "engine/content_check.hpp"
#include "game/farming/plant_data.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

namespace {

constexpr std::string_view kItemLookup = "items";
constexpr std::string_view kPlantLookup = "plants";

// The path of the instance under which `inner`, a path inside the instanced scene, stands as
// `outer`; none when `outer` is not `inner` seen through an instance.
std::optional<std::string> instance_path(const std::string& outer, const std::string& inner) {
    // The top of an instanced scene is the instance node itself, so the whole outer path is the
    // answer.
    if (inner == ".") return outer == "." ? std::nullopt : std::optional<std::string>(outer);
    const std::string tail = "/" + inner;
    // For inner "Farm/Corn", outer "World/Farm/Corn" gives "World". Equal paths give none, and the
    // leading slash keeps "World/BigFarm/Corn" from matching.
    if (outer.size() <= tail.size() || !outer.ends_with(tail)) return std::nullopt;
    return outer.substr(0, outer.size() - tail.size());
}

}  // namespace

void DuplicateRecords::collect(const std::string& file, const Node& top) { _visit(file, top, top); }

void DuplicateRecords::_visit(const std::string& file, const Node& node, const Node& top) {
    auto keyed = [&](std::string_view kind, const std::string& key, const char* setting) {
        records_.push_back({kind, std::string(node.class_name()), key,
                            ContentError{file, path_in_scene(node, top), "setting \"" + std::string(setting) + "\""}});
    };
    if (const auto* record = dynamic_cast<const ItemData*>(&node)) keyed(kItemLookup, record->id(), "id");
    if (const auto* plant = dynamic_cast<const PlantData*>(&node)) keyed(kPlantLookup, plant->need_seed, "need_seed");
    // The catalogue collects below a data scene's top, never the top itself.
    for (const CatalogueKeys& kind : catalogue_) {
        const std::string* id = &node != &top ? kind.id_of(node) : nullptr;
        if (id) keyed(kind.setting, *id, "id");
    }
    // The lists are overwritten, so the last DataManager collected decides them.
    if (const auto* manager = dynamic_cast<const DataManager*>(&node)) {
        for (const CatalogueKeys& kind : catalogue_)
            data_scenes_[std::string(kind.setting)] = kind.data_scenes(*manager);
    }
    for (const auto& child : node.children()) _visit(file, *child, top);
}

// Names the table in which a record competes. Item and plant keys count per file, so the same id
// in two files is no clash; a catalogue kind is one table across all its listed data scenes. A
// record in an unlisted file gets none and is left out of the pairing.
std::optional<std::string> DuplicateRecords::_lookup_of(const Keyed& record) const {
    const std::string kind(record.kind);
    if (record.kind == kItemLookup || record.kind == kPlantLookup) return kind + " in " + record.place.file;
    const auto listed = data_scenes_.find(record.kind);
    if (listed == data_scenes_.end()) return std::nullopt;
    const std::vector<std::string>& files = listed->second;
    if (std::find(files.begin(), files.end(), record.place.file) == files.end()) return std::nullopt;
    return kind;
}

std::vector<DuplicateRecords::Pair> DuplicateRecords::_pairs() const {
    std::vector<Pair> pairs;
    std::map<std::pair<std::string, std::string>, const Keyed*> first;
    for (const Keyed& record : records_) {
        const std::optional<std::string> lookup = _lookup_of(record);
        if (!lookup) continue;
        // The earliest record stays in the map, so three records with one key give the pairs 1-2
        // and 1-3.
        auto [at, fresh] = first.try_emplace({*lookup, record.key}, &record);
        if (!fresh) pairs.push_back({at->second, &record});
    }
    return pairs;
}

std::vector<ContentError> DuplicateRecords::faults() const {
    const std::vector<Pair> pairs = _pairs();
    // A scene that instances another meets the other's pair again, under the instance's path.
    auto seen_through_instance = [&](const Pair& outer) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& inner) {
            if (inner.first->place.file == outer.first->place.file || inner.first->kind != outer.first->kind ||
                inner.first->key != outer.first->key)
                return false;
            const std::optional<std::string> at =
                instance_path(outer.first->place.node_path, inner.first->place.node_path);
            // Both records must stand under the same instance. If a scene holding the pair p and q
            // is instanced as A and B, the pair A/p and A/q is dropped, but A/p with B/q is still
            // reported.
            return at && at == instance_path(outer.second->place.node_path, inner.second->place.node_path);
        });
    };
    std::vector<ContentError> found;
    for (const Pair& pair : pairs) {
        if (seen_through_instance(pair)) continue;
        ContentError fault = pair.second->place;
        fault.message += ": another " + pair.first->class_name + " has \"" + pair.first->key + "\" too (" +
                         pair.first->place.file + " " + pair.first->place.node_path + "); only one of them counts";
        found.push_back(std::move(fault));
    }
    return found;
}

}  // namespace orvik
