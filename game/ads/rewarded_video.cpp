/*
 * Finds the rewarded video service by its global name `Ads`.
 */
#include "game/ads/rewarded_video.hpp"

#include "engine/global_service.hpp"

namespace orvik {

RewardedVideos* RewardedVideos::of(const Node& node) { return global_service<RewardedVideos>(node, "Ads"); }

}  // namespace orvik
