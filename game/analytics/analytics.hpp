#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "game/analytics/event_type.hpp"
#include "plugins/app_events_client.hpp"
#include "plugins/game_analytics_client.hpp"

namespace orvik {

class ClassRegistry;

// The global analytics service ("/root/Analytics"). Components report what the player did;
// the service forwards design, business and app events to the outside clients and keeps, in
// the temp data of the slot, lifetime counters with their milestones and the easy and medium
// progress scores. Reporting never changes play, and without clients it still counts.
class Analytics : public Node {
public:
    Analytics();
    std::string_view class_name() const override { return "Analytics"; }
    static void register_class(ClassRegistry& registry);

    // The service of the tree the node is in; null when there is none.
    static Analytics* of(const Node& node);

    // Either client may be null. Clients given after the service started are initialised at once.
    void set_clients(std::unique_ptr<GameAnalyticsClient> game_analytics, std::unique_ptr<AppEventsClient> app_events);

    // `type` is an EventType value; any other number sends nothing but still runs the progress
    // check. An empty id makes the call do nothing at all. Only a purchase reads `params`:
    // {"price": real, "cents": integer or digits, "currency": code}.
    void send_event(int type, std::string_view event_id, const Variant& params = {});
    void send_event(EventType type, std::string_view event_id, const Variant& params = {}) {
        send_event(static_cast<int>(type), event_id, params);
    }

protected:
    void _ready() override;

private:
    void _initialize_game_analytics();
    void _initialize_app_events();
    void _design_event(std::string_view id);
    void _purchase(std::string_view pack_id, const Variant& params);
    // Counts one event of the counter and reports the milestone it reaches, if any.
    void _milestone_step(std::string_view counter, std::span<const int> milestones);

    int64_t _event_lifetime_counter(std::string_view counter_id, int64_t amount);
    std::string _get_lifetime_event_with_limit(std::string_view counter, int64_t amount,
                                               std::span<const int> milestones);
    bool _is_event_save(std::string_view id) const;
    void _event_save(std::string_view id);
    void _progress_event();
    void _send_progress(std::string_view prefix, int64_t score, std::string_view console_prefix);
    int64_t _marks_set(std::span<const std::string_view> marks) const;

    std::unique_ptr<GameAnalyticsClient> game_analytics_;
    std::unique_ptr<AppEventsClient> app_events_;
};

}  // namespace orvik
