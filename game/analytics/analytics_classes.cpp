/*
 * Passes the registry on to the analytics service's own registration.
 */
#include "game/analytics/analytics_classes.hpp"

#include "game/analytics/analytics.hpp"

namespace orvik {

void register_analytics_classes(ClassRegistry& registry) { Analytics::register_class(registry); }

}  // namespace orvik
