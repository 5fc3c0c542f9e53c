#pragma once

#include <string>
#include <string_view>

#include "plugins/analytics_journal.hpp"
#include "plugins/app_events_client.hpp"

namespace orvik {

// The desktop build's app events: client "app_events" in the analytics event file, event
// "app_event" with {"name"} or "purchase" with {"price", "currency"}.
class DesktopAppEvents : public AppEventsClient {
public:
    DesktopAppEvents(const Files& files, const Os& os);

    void initialize(std::string_view application_id) override;
    void log_event(std::string_view name) override;
    void log_purchase(double price, std::string_view currency) override;

    const std::string& application_id() const { return application_id_; }

private:
    AnalyticsJournal journal_;
    std::string application_id_;
};

}  // namespace orvik
