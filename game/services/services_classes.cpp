#include "game/services/services_classes.hpp"

#include "game/services/analytics.hpp"

namespace orvik {

void register_services_classes(ClassRegistry& registry) { Analytics::register_class(registry); }

}  // namespace orvik
