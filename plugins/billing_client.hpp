#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace orvik {

// The store's billing service as the game uses it: six requests and twelve notifications. The
// requests return at once; the notifications arrive on the main thread on a later frame, never
// from inside a request. The data comes as the store gives it:
//  - product details: a list of {"id", "one_time_purchase_details": {"formatted_price",
//    "price_currency_code", "price_amount_micros"}};
//  - a purchase: {"products": [product ids], "purchase_token"};
//  - the owned-purchases response: {"status" (0 is success), "purchases": [purchases]}.
class BillingClient {
public:
    static constexpr const char* in_app = "inapp";
    static constexpr int status_ok = 0;

    virtual ~BillingClient() = default;

    virtual void start_connection() = 0;
    // Whether a purchase flow can be launched now.
    virtual bool is_ready() const = 0;
    virtual void query_product_details(const std::vector<std::string>& product_ids, std::string_view kind) = 0;
    virtual void query_purchases(std::string_view kind) = 0;
    virtual void consume_purchase(const std::string& token) = 0;
    // The store's own purchase dialogue for the product; the outcome comes as purchases_updated
    // or purchase_error.
    virtual void purchase(const std::string& product_id) = 0;

    Signal<> connected;
    Signal<> disconnected;
    Signal<int, std::string> connect_error;           // error id, message
    Signal<Variant> purchases_updated;                // a list of purchases
    Signal<int, std::string> purchase_error;          // error id, message
    Signal<Variant> product_details_query_completed;  // a list of product details
    Signal<int, std::string> product_details_query_error;
    Signal<std::string> purchase_acknowledged;                             // token
    Signal<int, std::string, std::string> purchase_acknowledgement_error;  // id, message, token
    Signal<std::string> purchase_consumed;                                 // token
    Signal<int, std::string, std::string> purchase_consumption_error;      // id, message, token
    Signal<Variant> query_purchases_response;                              // {"status", "purchases"}
};

}  // namespace orvik
