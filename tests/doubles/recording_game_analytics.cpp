/*
 * Appends each analytics call to a list that may be shared with other doubles, under a kind that
 * tells set-up, design and business calls apart.
 */
#include "tests/doubles/recording_game_analytics.hpp"

#include <utility>

namespace orvik {

RecordingGameAnalytics::RecordingGameAnalytics(std::shared_ptr<RecordedCalls> calls) : calls_(std::move(calls)) {}

void RecordingGameAnalytics::initialize(std::string_view game_key, std::string_view secret_key) {
    Dictionary keys;
    keys.set("game_key", game_key);
    keys.set("secret_key", secret_key);
    calls_->push_back({"game_analytics_initialize", std::move(keys)});
}

// The event is stored without checking its keys, so a test sees just what the caller built.
void RecordingGameAnalytics::design_event(const Dictionary& event) { calls_->push_back({"design", event}); }

void RecordingGameAnalytics::business_event(const Dictionary& event) { calls_->push_back({"business", event}); }

}  // namespace orvik
