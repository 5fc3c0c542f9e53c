#pragma once

#include <memory>
#include <string_view>

#include "engine/node.hpp"
#include "plugins/billing_client.hpp"

namespace orvik {

// The platform's billing plugin, reached by its role ("/root/GooglePlayBillingPlugin"): the app
// puts it under the root with the store's client when the platform has a store, and leaves it
// out where it has none (the browser build). It lives for the whole run, so the store's
// connection and its notifications outlast any one screen; the client's timers live under it.
class GooglePlayBillingPlugin : public Node {
public:
    static constexpr const char* node_name = "GooglePlayBillingPlugin";

    GooglePlayBillingPlugin() : Node(node_name) {}
    std::string_view class_name() const override { return "GooglePlayBillingPlugin"; }

    // The plugin of the node's tree, or null when the platform offers none.
    static GooglePlayBillingPlugin* of(const Node& node);

    void set_client(std::unique_ptr<BillingClient> client) { client_ = std::move(client); }
    BillingClient* client() const { return client_.get(); }

private:
    std::unique_ptr<BillingClient> client_;
};

}  // namespace orvik
