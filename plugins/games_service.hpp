#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace orvik {

// What the game asks for when it sets the service up with saved games.
struct SavedGamesOptions {
    bool show_popups = true;
    std::string saved_games_name = "SavedGamesName";
    bool request_email = false;
    bool request_profile = false;
    std::string token_request;
};

// The platform's games service as the game uses it: leaderboards, sign-in and saved-game
// snapshots. Requests return at once; whatever the service answers arrives on the main thread
// on a later frame, through the signals below, never from inside a request.
class GamesService {
public:
    virtual ~GamesService() = default;

    // Hands a score to one leaderboard; the service keeps the player's best.
    virtual void submit_score(const std::string& leaderboard_id, int64_t score) = 0;
    // Opens the service's own screen with all of the game's leaderboards.
    virtual void show_leaderboards() = 0;

    // Makes snapshots available; asked once, before any sign-in.
    virtual void initialise(const SavedGamesOptions& options) = 0;
    // `sign_in_succeeded` or `sign_in_failed` answers.
    virtual void sign_in() = 0;
    // Replaces the snapshot of that name; `game_saved` or `game_save_failed` answers.
    virtual void save_snapshot(const std::string& name, const std::string& content, const std::string& description) = 0;
    // `game_loaded` with the snapshot's content, or `game_load_failed`, answers.
    virtual void load_snapshot(const std::string& name) = 0;

    Signal<std::string> sign_in_succeeded;  // the account id
    Signal<int> sign_in_failed;             // the service's error code
    Signal<> sign_out_succeeded;
    Signal<> sign_out_failed;
    Signal<> game_saved;
    Signal<> game_save_failed;
    Signal<std::string> game_loaded;  // the snapshot's content as the game saved it
    Signal<> game_load_failed;
};

}  // namespace orvik
