#pragma once

#include <string_view>

#include "engine/node.hpp"
#include "engine/variant.hpp"

namespace orvik {

// The global data service ("/root/DataManager"). It keeps the temp data: a map
// type -> id -> small dictionary where menus and services keep their flags and counters,
// saved inside the stage file.
class DataManager : public Node {
public:
    DataManager();
    std::string_view class_name() const override { return "DataManager"; }

    // The service of the tree the node is in; null when there is none.
    static DataManager* of(const Node& node);

    // Stores the dictionary itself (not a copy) under the type and id.
    void add_temp_data(std::string_view type, std::string_view id, DictionaryPtr data);
    // The stored dictionary itself; when nothing is stored, a new empty one that is not stored.
    DictionaryPtr get_temp_data(std::string_view type, std::string_view id) const;

    // The temp-data map itself, for the stage file.
    const DictionaryPtr& data_to_save() const { return temp_data_; }
    // Replaces the whole map. Entries that are not type -> id -> dictionary are logged and dropped.
    void data_to_load(const DictionaryPtr& map);

private:
    DictionaryPtr temp_data_;
};

}  // namespace orvik
