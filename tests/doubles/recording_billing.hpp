#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/billing_client.hpp"
#include "tests/doubles/recorded_call.hpp"

namespace orvik {

// Test double: records each request in order ("start_connection", "query_product_details"
// {"ids", "kind"}, "query_purchases" {"kind"}, "consume_purchase" {"token"}, "purchase" {"id"})
// and answers nothing by itself; a test delivers any notification by emitting its signal.
class RecordingBilling : public BillingClient {
public:
    void start_connection() override;
    bool is_ready() const override { return ready; }
    void query_product_details(const std::vector<std::string>& product_ids, std::string_view kind) override;
    void query_purchases(std::string_view kind) override;
    void consume_purchase(const std::string& token) override;
    void purchase(const std::string& product_id) override;

    const RecordedCalls& calls() const { return calls_; }
    // How many requests of that kind arrived.
    int count(std::string_view kind) const;
    // The tokens asked to be consumed, in order.
    std::vector<std::string> consumed_tokens() const;

    // What the readiness check answers.
    bool ready = true;
    // Called at each consumption request, as it arrives: a test looks at the disk at that moment.
    std::function<void(const std::string& token)> on_consume;

private:
    RecordedCalls calls_;
};

}  // namespace orvik
