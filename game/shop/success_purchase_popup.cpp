/*
 * Keeps the popup reachable without a path: the constructor puts the node in a group, and `of`
 * looks that group up through the tree of whichever node asks.
 */
#include "game/shop/success_purchase_popup.hpp"

#include <vector>

#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

SuccessPurchasePopup::SuccessPurchasePopup() : Node2D("SuccessPurchasePopup") { add_to_group(group); }

void SuccessPurchasePopup::register_class(ClassRegistry& registry) {
    registry.add<SuccessPurchasePopup>("SuccessPurchasePopup", "Node2D")
        .method("show_popup", {},
                [](SuccessPurchasePopup& popup, const std::vector<Variant>&) {
                    popup.show_popup();
                    return Variant();
                })
        .method("_on_CatchTouchBackground_pressed", &SuccessPurchasePopup::_on_CatchTouchBackground_pressed)
        .method("_on_SuccesViewCloseButton_pressed", &SuccessPurchasePopup::_on_SuccesViewCloseButton_pressed);
}

// A node outside a tree gets null, and so does one whose first group member has another type, so
// callers must test the result.
SuccessPurchasePopup* SuccessPurchasePopup::of(const Node& node) {
    SceneTree* tree = node.tree();
    return tree ? dynamic_cast<SuccessPurchasePopup*>(tree->first_in_group(group)) : nullptr;
}

// The pack is accepted but not read; a call without one shows the same popup.
void SuccessPurchasePopup::show_popup(const PurchaseData*) { show(); }

}  // namespace orvik
