#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_ref.hpp"
#include "plugins/billing_client.hpp"
#include "plugins/sandbox_purchase_dialog.hpp"

namespace orvik {

class Files;
class Node;
class Timer;

// The desktop build's store: a sandbox that behaves as the store does, on the tree's time. Its
// products and prices come from a file of the content folder; a purchase asks the player on a
// confirmation dialogue drawn over the screen; what was bought stays owned, in a file of the
// data folder, until it is consumed, so a purchase of an earlier run is still there in the
// next; what that file holds that is no purchase is logged and kept. Every notification comes on a later frame than its
// request, and a consumption takes effect when its notice is delivered, as a store's answer over the network would. Its
// timer lives under `host`, which must outlive it in the tree.
class SandboxBillingStore : public BillingClient {
public:
    struct Product {
        std::string id;
        std::string formatted_price;
        std::string currency_code;
        std::string micros;  // decimal digits
    };

    static constexpr const char* owned_file = "sandbox_store_purchases.save";
    static constexpr const char* timer_name = "SandboxStoreTimer";
    // The store's answer to a query made while it is not connected, and to consuming what is
    // not owned.
    static constexpr int status_disconnected = -1;
    static constexpr int error_not_owned = 8;
    static constexpr int error_cancelled = 1;
    static constexpr int error_unavailable = 4;

    // The products of a file {"products": [{"id", "formatted_price", "price_currency_code",
    // "price_amount_micros"}]}; a missing or damaged file, or a bad entry, is logged and gives
    // fewer products.
    static std::vector<Product> read_products(const std::filesystem::path& file);

    SandboxBillingStore(Node& host, const Files& files, std::vector<Product> products);
    ~SandboxBillingStore() override;
    SandboxBillingStore(const SandboxBillingStore&) = delete;
    SandboxBillingStore& operator=(const SandboxBillingStore&) = delete;

    void start_connection() override;
    bool is_ready() const override { return connected_; }
    void query_product_details(const std::vector<std::string>& product_ids, std::string_view kind) override;
    void query_purchases(std::string_view kind) override;
    void consume_purchase(const std::string& token) override;
    void purchase(const std::string& product_id) override;

    // The confirmation on screen, or null.
    SandboxPurchaseDialog* dialog() const { return dialog_.get(); }

private:
    const Product* _product(std::string_view id) const;
    // The file of owned purchases as read, every member and entry kept: a write changes only
    // the purchase it adds or takes away, and what the store cannot use stays for the player.
    struct OwnedFile {
        Dictionary top;
        Array purchases;  // as read, entries that are no purchase among them
    };
    // The file on disk; false (logged) when it is there but cannot be read, so that nothing is
    // written over it.
    bool _read_owned(OwnedFile& file) const;
    bool _write_owned(OwnedFile file) const;
    // The file's purchases the store lists; an entry that is none is logged, once a run.
    Array _listed(const OwnedFile& file) const;
    void _bought(const Product& product);
    void _consume_now(const std::string& token);
    void _later(std::function<void()> notice);
    void _deliver();

    Node& host_;
    const Files& files_;
    std::vector<Product> products_;
    NodeRef<Timer> timer_;
    NodeRef<SandboxPurchaseDialog> dialog_;
    std::vector<std::function<void()>> waiting_;
    bool connected_ = false;
    bool connecting_ = false;
    uint64_t purchases_made_ = 0;
    mutable std::set<std::string> reported_entries_;
};

}  // namespace orvik
