#include "plugins/sandbox_purchase_dialog.hpp"

#include <utility>

#include "engine/button.hpp"
#include "plugins/overlay_parts.hpp"

namespace orvik {

SandboxPurchaseDialog::SandboxPurchaseDialog(std::string name, std::string price) : Node2D(node_name) {
    // Larger than the screen, so its rounded corners stay off it; first, so it lies under the
    // card and takes every tap that misses it.
    add_overlay_panel(*this, "Backdrop", {}, {1400.0, 840.0}, {0.0, 0.0, 0.0, 0.7});
    add_overlay_panel(*this, "Card", {0.0, 40.0}, {620.0, 380.0}, {0.96, 0.96, 0.97, 1.0});
    add_overlay_panel(*this, "Band", {0.0, -120.0}, {620.0, 60.0}, {0.2, 0.5, 0.35, 1.0});
    add_overlay_label(*this, "Store", "Sandbox store", -120.0, 26, {1.0, 1.0, 1.0, 1.0});
    add_overlay_label(*this, "Product", std::move(name), -45.0, 32, {0.12, 0.12, 0.14, 1.0});
    add_overlay_label(*this, "Price", std::move(price), 10.0, 40, {0.12, 0.12, 0.14, 1.0});
    add_overlay_label(*this, "Note", "Desktop test purchase: no money is taken", 60.0, 18, {0.4, 0.4, 0.45, 1.0});
    Button& cancel_button = add_overlay_panel(*this, "Cancel", {-140.0, 160.0}, {240.0, 64.0}, {0.55, 0.55, 0.58, 1.0});
    cancel_button.set_text("Cancel");
    cancel_button.set_font_size(26);
    cancel_button.pressed.connect(*this, [this] { cancel(); });
    Button& buy_button = add_overlay_panel(*this, "Buy", {140.0, 160.0}, {240.0, 64.0}, {0.2, 0.5, 0.35, 1.0});
    buy_button.set_text("Buy");
    buy_button.set_font_size(26);
    buy_button.pressed.connect(*this, [this] { confirm(); });
}

void SandboxPurchaseDialog::confirm() { _answer(true); }

void SandboxPurchaseDialog::cancel() { _answer(false); }

void SandboxPurchaseDialog::_answer(bool bought) {
    if (answered_) return;
    answered_ = true;
    (bought ? confirmed : cancelled).emit();
    queue_free();
}

void SandboxPurchaseDialog::_exit_tree() {
    // Gone with its screen before the player answered: for the store, a cancelled purchase.
    if (answered_) return;
    answered_ = true;
    cancelled.emit();
}

}  // namespace orvik
