/*
 * Stores the arguments of each request in a list of its own kind, while requests_ keeps the order
 * across kinds.
 */
#include "tests/doubles/recording_games_service.hpp"

namespace orvik {

// Scores stay out of requests_, so their order against saves is not kept.
void RecordingGamesService::submit_score(const std::string& leaderboard_id, int64_t score) {
    submissions_.push_back({leaderboard_id, score});
}

void RecordingGamesService::initialise(const SavedGamesOptions& options) {
    requests_.emplace_back("initialise");
    initialisations_.push_back(options);
}

void RecordingGamesService::save_snapshot(const std::string& name, const std::string& content,
                                          const std::string& description) {
    requests_.push_back("save " + name);
    saved_.push_back({name, content, description});
}

}  // namespace orvik
