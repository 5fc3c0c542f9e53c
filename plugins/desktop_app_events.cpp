/*
 * Turns app-event calls into journal records under the client name "app_events". initialize only
 * keeps the application id, which goes into no record, and logging does not wait for it.
 */
#include "plugins/desktop_app_events.hpp"

namespace orvik {

DesktopAppEvents::DesktopAppEvents(const Files& files, const Os& os) : journal_(files, os) {}

void DesktopAppEvents::initialize(std::string_view application_id) { application_id_ = application_id; }

void DesktopAppEvents::log_event(std::string_view name) {
    Dictionary data;
    data.set("name", name);
    journal_.append("app_events", "app_event", data);
}

void DesktopAppEvents::log_purchase(double price, std::string_view currency) {
    Dictionary data;
    data.set("price", price);
    data.set("currency", currency);
    journal_.append("app_events", "purchase", data);
}

}  // namespace orvik
