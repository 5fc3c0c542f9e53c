#pragma once

#include <cstdint>
#include <string>

namespace orvik {

// The platform's games service as the game uses it. Requests return at once; whatever the
// service answers arrives on the main thread on a later frame.
class GamesService {
public:
    virtual ~GamesService() = default;

    // Hands a score to one leaderboard; the service keeps the player's best.
    virtual void submit_score(const std::string& leaderboard_id, int64_t score) = 0;
    // Opens the service's own screen with all of the game's leaderboards.
    virtual void show_leaderboards() = 0;
};

}  // namespace orvik
