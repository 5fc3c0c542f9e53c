#include "game/services/services_classes.hpp"

#include <algorithm>
#include <limits>

#include "engine/class_registry.hpp"
#include "game/services/analytics.hpp"

namespace orvik {

void register_services_classes(ClassRegistry& registry) {
    registry.add<Analytics>("Analytics", "Node")
        .method("send_event", {MethodInfo::Arg::Number, MethodInfo::Arg::Text},
                [](Analytics& analytics, const std::vector<Variant>& args) {
                    if (args.size() < 2) return Variant();
                    // Clamped, so an oversized number stays an unknown type instead of wrapping to a known one.
                    const int64_t type = std::clamp<int64_t>(args[0].as_int(), std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max());
                    analytics.send_event(static_cast<int>(type), args[1].as_text());
                    return Variant();
                });
}

}  // namespace orvik
