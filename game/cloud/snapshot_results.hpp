#pragma once

#include <string>

namespace orvik {

// The cloud dialogue as the games service sees it: where the answers to its snapshot requests go.
class SnapshotResults {
public:
    virtual ~SnapshotResults() = default;
    virtual void gpg_on_game_saved_success() = 0;
    virtual void gpg_on_game_saved_fail() = 0;
    // The snapshot's content as it came from the service: outside input, not yet checked.
    virtual void gpg_on_game_load_success(const std::string& content) = 0;
    virtual void gpg_on_game_load_fail() = 0;
};

}  // namespace orvik
