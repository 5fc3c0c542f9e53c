#pragma once

#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;
class PurchaseData;

// The thanks after a purchase was granted: one per screen, found by its group. A tap on its
// backdrop or on its close button hides it.
class SuccessPurchasePopup : public Node2D {
public:
    static constexpr const char* group = "success_purchase_popup";

    // Joins its group itself.
    SuccessPurchasePopup();
    std::string_view class_name() const override { return "SuccessPurchasePopup"; }
    static void register_class(ClassRegistry& registry);

    // The popup of the node's tree: the first member of the group, or null.
    static SuccessPurchasePopup* of(const Node& node);

    void show_popup(const PurchaseData* pack = nullptr);
    void _on_CatchTouchBackground_pressed() { hide(); }
    void _on_SuccesViewCloseButton_pressed() { hide(); }
};

}  // namespace orvik
