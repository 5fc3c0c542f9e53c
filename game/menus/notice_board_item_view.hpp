#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class ItemData;
class Label;
class NoticeBoardItemData;
class Sprite;

// What a need and a reward of a notice-board order have in common: the item record it counts
// in, the amount (`need`), the item's picture and the player's count as last read (`have`).
// Setting any of the three redraws the view. Parts, by name: Image and Count.
class NoticeBoardItemView : public Node2D {
public:
    int64_t need() const { return need_; }
    void set_need(int64_t need);
    const std::string& texture() const { return texture_; }
    void set_texture(std::string texture);
    int64_t have() const { return have_; }
    void set_have(int64_t have);

    // The record the view counts in; null when the entry named an item without one.
    ItemData* item() const { return item_.get(); }

protected:
    explicit NoticeBoardItemView(std::string name) : Node2D(std::move(name)) {}

    void _ready() override;
    // Takes the entry's item record and picture; an item without a record is logged.
    void _take_item(const NoticeBoardItemData& entry);
    // Draws the amount and the count into the parts.
    virtual void _show() = 0;

    Label* count_label_ = nullptr;

private:
    NodeRef<ItemData> item_;
    int64_t need_ = 0;
    std::string texture_;
    int64_t have_ = 0;
    Sprite* image_ = nullptr;
};

}  // namespace orvik
