#pragma once

#include <string_view>

#include "engine/variant.hpp"

namespace orvik {

// The GameAnalytics service as the game uses it: keys once, then design and business events.
// Calls never answer: reporting must not change play.
class GameAnalyticsClient {
public:
    virtual ~GameAnalyticsClient() = default;

    // The secret key is a deployment secret: implementations keep it to themselves.
    virtual void initialize(std::string_view game_key, std::string_view secret_key) = 0;
    // {"eventId": id}
    virtual void design_event(const Dictionary& event) = 0;
    // {"currency", "amount" (hundredths of the currency), "itemType", "itemId", "cartType"}
    virtual void business_event(const Dictionary& event) = 0;
};

}  // namespace orvik
