#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/node.hpp"
#include "engine/string_hash.hpp"

namespace orvik {

// Records by id in the order their ids were first stored. Storing under a known id replaces
// the record and keeps the id's place, so designers' lists show in the order they wrote them.
// The map does not own its records; whoever fills it keeps them alive.
template <class T>
class OrderedRecordMap {
public:
    using Entry = std::pair<std::string, T*>;

    void set(const std::string& id, T* record) {
        if (auto it = index_.find(id); it != index_.end()) {
            entries_[it->second].second = record;
            return;
        }
        index_.emplace(id, entries_.size());
        entries_.emplace_back(id, record);
    }
    // Null for an id that was never stored.
    T* find(std::string_view id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool has(std::string_view id) const { return index_.find(id) != index_.end(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> index_;
};

// Stores every T below `top` (never `top` itself) by its id, depth-first.
template <class T>
void collect_records(const Node& top, OrderedRecordMap<T>& records) {
    for (const auto& child : top.children()) {
        if (auto* record = dynamic_cast<T*>(child.get())) records.set(record->id, record);
        collect_records(*child, records);
    }
}

}  // namespace orvik
