#pragma once

#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"
#include "game/shop/purchase_grants.hpp"

namespace orvik {

class BillingClient;
class ClassRegistry;
class PurchaseData;
class Timer;

// The shop's link to the store (a node of the shop menu). It connects through the platform's
// billing plugin, writes each pack's price into its catalogue record, and every 3 s asks the
// store for the purchases the player owns. The owned purchases of known packs are granted once,
// all of a listing in one save (PurchaseGrants: the items and the grants saved as one), and only
// then consumed; a purchase the store lists again, before its consumption is confirmed or in a
// later run, is consumed again and never granted twice. A purchase holding a product the game
// does not sell is left with the store. Without the plugin every pack stays unavailable.
class GooglePlayBilling : public Node {
public:
    GooglePlayBilling();
    std::string_view class_name() const override { return "GooglePlayBilling"; }
    static void register_class(ClassRegistry& registry);

    static constexpr double poll_seconds = 3.0;
    static constexpr const char* poll_timer_name = "PurchasePoll";

    // A purchase of a known pack granted and on its way to the store's consumption: the token
    // and the pack's record, once for each pack of the purchase.
    Signal<std::string, PurchaseData*> purchase_done;

    // Launches the store's purchase flow for the pack, while connected and ready.
    void buy(const std::string& purchase_id);

    bool is_connect() const { return is_connect_; }

protected:
    void _ready() override;

private:
    void _subscribe();
    void _query_purchases();
    void _on_connected();
    void _on_disconnected();
    void _on_product_details_query_completed(const Variant& details);
    void _on_query_purchases_response(const Variant& response);
    void _on_purchase_consumed(const std::string& token);

    BillingClient* payment_ = nullptr;
    bool is_connect_ = false;
    Timer* poll_ = nullptr;
    PurchaseGrants grants_;
};

}  // namespace orvik
