/*
 * Appends each score unchanged, so repeats and lower scores stay visible.
 */
#include "plugins/recording_games_service.hpp"

namespace orvik {

void RecordingGamesService::submit_score(const std::string& leaderboard_id, int64_t score) {
    submissions_.push_back({leaderboard_id, score});
}

}  // namespace orvik
