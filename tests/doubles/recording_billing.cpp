/*
 * Appends each billing request to one list as a kind with its arguments; the counts and the
 * consumed tokens are worked out from that list when asked, so they cannot disagree with it.
 */
#include "tests/doubles/recording_billing.hpp"

#include <algorithm>

namespace orvik {

namespace {
// Builds a one-entry Dictionary, so that a request with a single argument fits in one expression.
Dictionary with(std::string_view key, Variant value) {
    Dictionary data;
    data.set(std::string(key), std::move(value));
    return data;
}
}  // namespace

void RecordingBilling::start_connection() { calls_.push_back({"start_connection", {}}); }

void RecordingBilling::query_product_details(const std::vector<std::string>& product_ids, std::string_view kind) {
    Array ids;
    for (const std::string& id : product_ids) ids.push_back(id);
    Dictionary data = with("ids", Variant::new_array(std::move(ids)));
    data.set("kind", std::string(kind));
    calls_.push_back({"query_product_details", std::move(data)});
}

void RecordingBilling::query_purchases(std::string_view kind) {
    calls_.push_back({"query_purchases", with("kind", std::string(kind))});
}

void RecordingBilling::consume_purchase(const std::string& token) {
    calls_.push_back({"consume_purchase", with("token", token)});
    // The call is recorded before the hook runs, so the hook already finds it in calls(). An empty
    // hook is skipped, since calling an empty std::function throws.
    if (on_consume) on_consume(token);
}

void RecordingBilling::purchase(const std::string& product_id) {
    calls_.push_back({"purchase", with("id", product_id)});
}

int RecordingBilling::count(std::string_view kind) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [kind](const RecordedCall& c) { return c.kind == kind; }));
}

std::vector<std::string> RecordingBilling::consumed_tokens() const {
    std::vector<std::string> tokens;
    for (const RecordedCall& call : calls_) {
        // Only this kind is sure to carry a token entry.
        if (call.kind == "consume_purchase") tokens.push_back(call.data.get("token").as_text());
    }
    return tokens;
}

}  // namespace orvik
