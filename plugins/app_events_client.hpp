#pragma once

#include <string_view>

namespace orvik {

// The app-events service (ad impressions, purchases) as the game uses it.
class AppEventsClient {
public:
    virtual ~AppEventsClient() = default;

    // The application id may be empty: the service then works without one.
    virtual void initialize(std::string_view application_id) = 0;
    // A named event without value or parameters ("AdImpression").
    virtual void log_event(std::string_view name) = 0;
    virtual void log_purchase(double price, std::string_view currency) = 0;
};

}  // namespace orvik
