/*
 * Turns each call into a kind and a Dictionary of its arguments, appended to a list that the
 * caller may also hold.
 */
#include "tests/doubles/recording_app_events.hpp"

#include <utility>

namespace orvik {

// The pointer must not be null: every method, calls() included, dereferences it without a check.
RecordingAppEvents::RecordingAppEvents(std::shared_ptr<RecordedCalls> calls) : calls_(std::move(calls)) {}

void RecordingAppEvents::initialize(std::string_view application_id) {
    Dictionary data;
    data.set("application_id", application_id);
    calls_->push_back({"app_events_initialize", std::move(data)});
}

void RecordingAppEvents::log_event(std::string_view name) {
    Dictionary data;
    data.set("name", name);
    calls_->push_back({"app_event", std::move(data)});
}

void RecordingAppEvents::log_purchase(double price, std::string_view currency) {
    Dictionary data;
    data.set("price", price);
    data.set("currency", currency);
    calls_->push_back({"purchase", std::move(data)});
}

}  // namespace orvik
