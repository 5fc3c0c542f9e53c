#pragma once

#include <string>

#include "engine/node_ref.hpp"
#include "game/catalogue/kest_data.hpp"

namespace orvik {

class ItemData;

// One entry of a drop table: the item it gives, its weight in the table's bag, how often the
// random draws of one call may give it, and how many units it gives on every call regardless.
class DropItemData : public KestData {
public:
    DropItemData() : KestData("DropItemData") {}
    std::string_view class_name() const override { return "DropItemData"; }

    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;
    int max_count = 1;

    // Each weight copy and each always-given unit is one list element, so both are held to
    // max_copies: a slip of a few zeros must not exhaust the memory.
    static constexpr int max_copies = 10000;
    int chance_count() const { return chance_count_; }
    void set_chance_count(int count);
    int always_count() const { return always_count_; }
    void set_always_count(int count);

    // The item record of `id`, fetched when the entry enters the running game. Entries read
    // through the catalogue never enter it, so theirs stays null: look the item up by id.
    ItemData* item_data_handle() const { return item_data_handle_.get(); }

protected:
    void _ready() override;

private:
    int chance_count_ = 10;
    int always_count_ = 0;
    NodeRef<ItemData> item_data_handle_;
};

}  // namespace orvik
