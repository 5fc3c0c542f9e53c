#pragma once

#include <string_view>

namespace orvik {

class ItemData;

// Finds item records by id: all that the item rules need of the item store.
class ItemLookup {
public:
    // The first record of the item group with this id, or null.
    virtual ItemData* get_item_data(std::string_view id) const = 0;

protected:
    ~ItemLookup() = default;
};

}  // namespace orvik
