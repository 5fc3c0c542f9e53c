#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/texture_button.hpp"

namespace orvik {

class ItemCounter;
class ItemData;
class Label;
class Sprite;

// A deposit: each tap moves one piece from the player's stock into it until it holds `need`;
// then it hides and is `complete`, which a CompleteGroup watches. Parts: the item's image
// `Image`, the owned count on `Counter` and the progress "count/need" on `Need/Label`.
class PutItem : public TextureButton {
public:
    PutItem();
    std::string_view class_name() const override { return "PutItem"; }

    const std::string& id() const { return id_; }
    void set_id(std::string id) { id_ = std::move(id); }
    // Pieces deposited so far.
    int64_t count() const { return count_; }
    void set_count(int64_t count) { count_ = count; }
    int64_t need() const { return need_; }
    void set_need(int64_t need) { need_ = need; }
    bool complete() const { return complete_; }
    void set_complete(bool complete) { complete_ = complete; }

    ItemData* item_data_handle() const { return item_data_handle_.get(); }

    // The player's tap.
    void _on_PutGallon_pressed();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    std::string id_;
    int64_t count_ = 0;
    int64_t need_ = 0;
    bool complete_ = false;

    NodeRef<ItemData> item_data_handle_;
    NodeRef<ItemCounter> counter_;
    NodeRef<Label> need_label_;
    // The progress the label shows now, so a frame without a change writes no text.
    std::optional<std::pair<int64_t, int64_t>> shown_need_;
};

}  // namespace orvik
