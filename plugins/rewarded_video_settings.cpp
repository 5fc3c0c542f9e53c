/*
 * Fills the rewarded video settings from the project's ads/ keys, handing each field's initial
 * value to the reader along with its key, and takes over a content rating only if it is one of
 * four known spellings.
 */
#include <algorithm>
#include <array>

#include "engine/log.hpp"
#include "plugins/ad_project_settings.hpp"
#include "plugins/rewarded_video_client.hpp"

namespace orvik {

namespace {
constexpr std::array<std::string_view, 4> kContentRatings = {"G", "PG", "T", "MA"};
}

RewardedVideoSettings RewardedVideoSettings::from_project(const ProjectSettings& project) {
    RewardedVideoSettings settings;
    settings.ad_unit_id = ad_setting_text(project, "ads/rewarded_ad_unit_id", settings.ad_unit_id);
    settings.real_ads = ad_setting_flag(project, "ads/real_ads", settings.real_ads);
    settings.child_directed = ad_setting_flag(project, "ads/child_directed", settings.child_directed);
    settings.personalized = ad_setting_flag(project, "ads/personalized", settings.personalized);
    const std::string rating = ad_setting_text(project, "ads/max_ad_content_rating", settings.max_ad_content_rating);
    // The match is exact and heeds case: "PG" is stored, while "pg" or an empty text is logged and
    // leaves the field as it was constructed.
    if (std::find(kContentRatings.begin(), kContentRatings.end(), rating) != kContentRatings.end()) {
        settings.max_ad_content_rating = rating;
    } else {
        // A rating the network does not know would let it choose; the game's own stays.
        log::line("Ads: the project setting ads/max_ad_content_rating is not one of G, PG, T, MA; T used");
    }
    return settings;
}

}  // namespace orvik
