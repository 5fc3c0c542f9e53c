#pragma once

#include <string>

#include "engine/node_2d.hpp"
#include "engine/signal.hpp"

namespace orvik {

// The sandbox store's confirmation of a purchase, drawn over everything: a dark backdrop that
// takes every tap, a card with the product's name and price, a line saying that no money
// changes hands, and the buttons Buy and Cancel. Either button answers once and closes it.
class SandboxPurchaseDialog : public Node2D {
public:
    static constexpr const char* node_name = "SandboxPurchase";

    // `name` may be a translation key: the label shows its text.
    SandboxPurchaseDialog(std::string name, std::string price);
    std::string_view class_name() const override { return "SandboxPurchaseDialog"; }

    Signal<> confirmed;
    // Cancel pressed, or the dialogue taken off the screen with the screen it was on.
    Signal<> cancelled;

    void confirm();
    void cancel();

protected:
    void _exit_tree() override;

private:
    void _answer(bool bought);

    bool answered_ = false;
};

}  // namespace orvik
