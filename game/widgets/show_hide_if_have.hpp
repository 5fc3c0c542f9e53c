#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

// Shows itself only while an item's count lies in a range (or, reversed, outside it) and
// none of the items of `ukryj_jesli_masz` ("hide if you have") is owned.
class ShowHideIfHave : public Node2D {
public:
    explicit ShowHideIfHave(std::string name = "ShowHideIfHave") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "ShowHideIfHave"; }

    const std::string& id() const { return id_; }
    // Fetches the new record at once when the node is already in play.
    void set_id(std::string id);
    int64_t min_count() const { return min_count_; }
    void set_min_count(int64_t count) { min_count_ = count; }
    int64_t max_count() const { return max_count_; }
    void set_max_count(int64_t count) { max_count_ = count; }
    bool max_enabled() const { return max_enabled_; }
    void set_max_enabled(bool enabled) { max_enabled_ = enabled; }
    bool reverse() const { return reverse_; }
    void set_reverse(bool reverse) { reverse_ = reverse; }
    const std::vector<std::string>& ukryj_jesli_masz() const { return ukryj_jesli_masz_; }
    void set_ukryj_jesli_masz(std::vector<std::string> ids);

    // Whether the node should show for this count, before the "hide if you have" list.
    bool in_range(int64_t count) const;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _fetch_hiders();

    std::string id_;
    int64_t min_count_ = 0;
    int64_t max_count_ = 0;
    bool max_enabled_ = false;
    bool reverse_ = false;
    std::vector<std::string> ukryj_jesli_masz_;

    NodeRef<ItemData> item_handle_;
    std::vector<NodeRef<ItemData>> hiders_;
};

}  // namespace orvik
