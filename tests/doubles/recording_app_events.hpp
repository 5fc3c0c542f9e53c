#pragma once

#include <memory>
#include <string_view>

#include "plugins/app_events_client.hpp"
#include "tests/doubles/recorded_call.hpp"

namespace orvik {

// A test double: records "app_events_initialize" {"application_id"}, "app_event" {"name"} and
// "purchase" {"price", "currency"} in order.
class RecordingAppEvents : public AppEventsClient {
public:
    explicit RecordingAppEvents(std::shared_ptr<RecordedCalls> calls = std::make_shared<RecordedCalls>());

    void initialize(std::string_view application_id) override;
    void log_event(std::string_view name) override;
    void log_purchase(double price, std::string_view currency) override;

    const RecordedCalls& calls() const { return *calls_; }

private:
    std::shared_ptr<RecordedCalls> calls_;
};

}  // namespace orvik
