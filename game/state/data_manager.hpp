#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/variant.hpp"

namespace orvik {

class SceneLoader;

// The global data service ("/root/DataManager"). It owns the catalogue: the designers'
// records read from the data scenes once per run and looked up by id. And it keeps the temp
// data: a map type -> id -> small dictionary where menus and services keep their flags and
// counters, saved inside the stage file.
class DataManager : public Node {
public:
    // What the service needs of the catalogue it owns. The catalogue (game/catalogue) builds on
    // the state, so the state knows it only through this.
    class Records {
    public:
        virtual ~Records() = default;
        // Reads the data scenes and prices the item records (the nodes of the item group) from
        // them; called once per run.
        virtual void load(SceneLoader& loader, const std::vector<Node*>& item_records) = 0;
    };

    DataManager();
    ~DataManager() override;
    std::string_view class_name() const override { return "DataManager"; }

    // The service of the tree the node is in; null when there is none.
    static DataManager* of(const Node& node);

    // Has the catalogue read its data scenes. Runs once per run; a second call is logged and
    // changes nothing.
    void load_data();
    bool data_loaded() const { return data_loaded_; }

    // The catalogue, handed over by its first user; null before.
    Records* records() { return records_.get(); }
    const Records* records() const { return records_.get(); }
    void set_records(std::unique_ptr<Records> records) { records_ = std::move(records); }

    // Stores the dictionary itself (not a copy) under the type and id.
    void add_temp_data(std::string_view type, std::string_view id, DictionaryPtr data);
    // The stored dictionary itself; when nothing is stored, a new empty one that is not stored.
    DictionaryPtr get_temp_data(std::string_view type, std::string_view id) const;
    // The stored dictionary to read; when nothing is stored, one empty dictionary shared by every
    // reader. It allocates nothing, so readers that ask every frame use this.
    const Dictionary& read_temp_data(std::string_view type, std::string_view id) const;

    // The temp-data map itself, for the stage file.
    const DictionaryPtr& data_to_save() const { return temp_data_; }
    // Replaces the whole map. Entries that are not type -> id -> dictionary are logged and kept
    // as they are, so that the next save writes them back unchanged; reads pass them by.
    void data_to_load(const DictionaryPtr& map);

private:
    // The dictionary stored under the type and id; null when there is none.
    const DictionaryPtr& _stored_temp_data(std::string_view type, std::string_view id) const;

    std::unique_ptr<Records> records_;
    bool data_loaded_ = false;
    DictionaryPtr temp_data_;
};

}  // namespace orvik
