/*
 * Looks up the billing plugin by its node name through the global service lookup.
 */
#include "game/shop/google_play_billing_plugin.hpp"

#include "engine/global_service.hpp"

namespace orvik {

GooglePlayBillingPlugin* GooglePlayBillingPlugin::of(const Node& node) {
    return global_service<GooglePlayBillingPlugin>(node, node_name);
}

}  // namespace orvik
