#pragma once

#include <memory>
#include <string_view>

#include "plugins/game_analytics_client.hpp"
#include "tests/doubles/recorded_call.hpp"

namespace orvik {

// A test double: records "game_analytics_initialize" {"game_key", "secret_key"}, "design" and
// "business" (with the event given) in order.
class RecordingGameAnalytics : public GameAnalyticsClient {
public:
    explicit RecordingGameAnalytics(std::shared_ptr<RecordedCalls> calls = std::make_shared<RecordedCalls>());

    void initialize(std::string_view game_key, std::string_view secret_key) override;
    void design_event(const Dictionary& event) override;
    void business_event(const Dictionary& event) override;

    const RecordedCalls& calls() const { return *calls_; }

private:
    std::shared_ptr<RecordedCalls> calls_;
};

}  // namespace orvik
