/*
 * Passes event dictionaries whole to the journal, where they become the record's data under the
 * client "game_analytics". initialize keeps the game key and ignores its second argument.
 */
#include "plugins/desktop_game_analytics.hpp"

namespace orvik {

DesktopGameAnalytics::DesktopGameAnalytics(const Files& files, const Os& os) : journal_(files, os) {}

void DesktopGameAnalytics::initialize(std::string_view game_key, std::string_view /*secret_key*/) {
    game_key_ = game_key;
}

void DesktopGameAnalytics::design_event(const Dictionary& event) { journal_.append("game_analytics", "design", event); }

void DesktopGameAnalytics::business_event(const Dictionary& event) {
    journal_.append("game_analytics", "business", event);
}

}  // namespace orvik
