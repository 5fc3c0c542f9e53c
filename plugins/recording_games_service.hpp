/*
 * Keeps submitted scores in a list and counts leaderboard openings, so a test can make its calls
 * and then read both back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/games_service.hpp"

namespace orvik {

// Test double: remembers every request in order and answers nothing.
class RecordingGamesService : public GamesService {
public:
    struct Submission {
        std::string leaderboard_id;
        int64_t score = 0;
        // Memberwise equality lets a test compare the submissions() list with an expected one
        // directly.
        bool operator==(const Submission&) const = default;
    };

    void submit_score(const std::string& leaderboard_id, int64_t score) override;
    void show_leaderboards() override { ++shows_; }

    const std::vector<Submission>& submissions() const { return submissions_; }
    int shows() const { return shows_; }

private:
    std::vector<Submission> submissions_;
    int shows_ = 0;
};

}  // namespace orvik
