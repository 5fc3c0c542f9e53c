#pragma once

#include <string>
#include <string_view>

#include "plugins/analytics_journal.hpp"
#include "plugins/game_analytics_client.hpp"

namespace orvik {

// The desktop build's GameAnalytics: every event goes to the analytics event file as
// client "game_analytics", event "design" or "business".
class DesktopGameAnalytics : public GameAnalyticsClient {
public:
    DesktopGameAnalytics(const Files& files, const Os& os);

    // Keeps the game key only; the secret key is dropped here and then.
    void initialize(std::string_view game_key, std::string_view secret_key) override;
    // Events are written whether or not keys were given: the desktop build ships without
    // them, and the file is where designers see what a phone would send.
    void design_event(const Dictionary& event) override;
    void business_event(const Dictionary& event) override;

    const std::string& game_key() const { return game_key_; }

private:
    AnalyticsJournal journal_;
    std::string game_key_;
};

}  // namespace orvik
