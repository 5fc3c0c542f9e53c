#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/kest_data.hpp"

namespace orvik {

// One entry of a shop pack: the item and how many pieces it grants.
class PurchaseItemData : public KestData {
public:
    PurchaseItemData() : KestData("PurchaseItemData") {}
    std::string_view class_name() const override { return "PurchaseItemData"; }

    const std::string& item_id() const { return item_id_; }
    void set_item_id(std::string id) { item_id_ = std::move(id); }
    int64_t count() const { return count_; }
    void set_count(int64_t count) { count_ = count; }
    // When set, the entry shows as a large tile with this image.
    const std::string& big_image() const { return big_image_; }
    void set_big_image(std::string path) { big_image_ = std::move(path); }

private:
    std::string item_id_;
    int64_t count_ = 1;
    std::string big_image_;
};

}  // namespace orvik
