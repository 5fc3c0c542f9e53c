#pragma once

#include <cstdint>
#include <string>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"

namespace orvik {

class ClassRegistry;
class Label;
class PurchaseData;
class PurchaseItemData;
class Sprite;

// A large tile of the shop: a pack in the list (its picture and name; pressing it selects the
// pack), or an entry of a pack that has a big picture ("+" and its count).
class PurchasePack : public Node2D {
public:
    PurchasePack() : Node2D("PurchasePack") {}
    std::string_view class_name() const override { return "PurchasePack"; }
    static void register_class(ClassRegistry& registry);

    // The tile's pack, when it shows one; only the list view listens.
    Signal<PurchaseData*> pack_selected;

    void set_data(PurchaseData& pack);
    void set_data(const PurchaseItemData& entry);
    PurchaseData* pack() const { return pack_.get(); }

    void _on_Button_pressed();

private:
    NodeRef<PurchaseData> pack_;
};

// A small tile of a pack's contents: the item's picture and "+" with the count.
class PurchasePackItem : public Node2D {
public:
    PurchasePackItem() : Node2D("PurchasePackItem") {}
    std::string_view class_name() const override { return "PurchasePackItem"; }
    static void register_class(ClassRegistry& registry);

    void set_data(const PurchaseItemData& entry);
};

// "+" and the count, as a pack's entries show what they give.
std::string plus_count(int64_t count);

}  // namespace orvik
