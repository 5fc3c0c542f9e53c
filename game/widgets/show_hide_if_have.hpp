#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

class ClassRegistry;

// Shows itself only while an item's count lies in a range (or, reversed, outside it) and
// none of the items of `ukryj_jesli_masz` ("hide if you have") is owned.
class ShowHideIfHave : public Node2D {
public:
    explicit ShowHideIfHave(std::string name = "ShowHideIfHave") : Node2D(std::move(name)) {}
    std::string_view class_name() const override { return "ShowHideIfHave"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings; a new id or list fetches its records at once when the node is in play.
    const std::string& id() const { return id_; }
    void set_id(std::string id);
    const std::vector<std::string>& ukryj_jesli_masz() const { return ukryj_jesli_masz_; }
    void set_ukryj_jesli_masz(std::vector<std::string> ids);
    int64_t min_count = 0;
    int64_t max_count = 0;
    bool max_enabled = false;
    bool reverse = false;

    // Whether the node should show for this count, before the "hide if you have" list.
    bool in_range(int64_t count) const;

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _fetch_hiders();

    std::string id_;
    std::vector<std::string> ukryj_jesli_masz_;

    NodeRef<ItemData> item_handle_;
    std::vector<NodeRef<ItemData>> hiders_;
};

}  // namespace orvik
