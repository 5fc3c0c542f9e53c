#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/games_service.hpp"

namespace orvik {

// Test double: remembers every request in order and answers nothing by itself. A test
// delivers any answer, in any order, by emitting the service's signals.
class RecordingGamesService : public GamesService {
public:
    struct Submission {
        std::string leaderboard_id;
        int64_t score = 0;
        bool operator==(const Submission&) const = default;
    };
    struct Snapshot {
        std::string name;
        std::string content;
        std::string description;
        bool operator==(const Snapshot&) const = default;
    };

    void submit_score(const std::string& leaderboard_id, int64_t score) override;
    void show_leaderboards() override { ++shows_; }
    void initialise(const SavedGamesOptions& options) override;
    void sign_in() override { requests_.emplace_back("sign_in"); }
    void save_snapshot(const std::string& name, const std::string& content, const std::string& description) override;
    void load_snapshot(const std::string& name) override { requests_.push_back("load " + name); }

    const std::vector<Submission>& submissions() const { return submissions_; }
    int shows() const { return shows_; }
    // "initialise", "sign_in", "save NAME", "load NAME", in the order asked.
    const std::vector<std::string>& requests() const { return requests_; }
    const std::vector<SavedGamesOptions>& initialisations() const { return initialisations_; }
    const std::vector<Snapshot>& saved() const { return saved_; }

private:
    std::vector<Submission> submissions_;
    int shows_ = 0;
    std::vector<std::string> requests_;
    std::vector<SavedGamesOptions> initialisations_;
    std::vector<Snapshot> saved_;
};

}  // namespace orvik
