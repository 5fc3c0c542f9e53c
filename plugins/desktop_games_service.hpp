#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "plugins/games_service.hpp"

namespace orvik {

class Files;
class Timer;

// The desktop build's games service. It keeps each leaderboard's best score for the run and
// shows them on a small panel over the current screen; it signs the player in on request and
// keeps each snapshot as one file "<name>.snapshot" in its cloud folder, so a save sent from
// one data folder can be fetched into another. Answers come on the tree's time, a short wait
// after the request, one after another in the order asked; their timer lives under `host`.
class DesktopGamesService : public GamesService {
public:
    static constexpr double answer_seconds = 0.5;
    static constexpr const char* timer_name = "DesktopGamesServiceTimer";
    static constexpr const char* panel_name = "LeaderboardPanel";
    static constexpr const char* account_id = "desktop-player";
    static constexpr const char* snapshot_extension = ".snapshot";

    DesktopGamesService(Node& host, const Files& files, std::filesystem::path cloud_dir);
    ~DesktopGamesService() override;
    DesktopGamesService(const DesktopGamesService&) = delete;
    DesktopGamesService& operator=(const DesktopGamesService&) = delete;

    void submit_score(const std::string& leaderboard_id, int64_t score) override;
    // A panel already open is replaced, so it always shows the latest scores.
    void show_leaderboards() override;

    void initialise(const SavedGamesOptions& options) override;
    void sign_in() override;
    // Fails before a sign-in, and for a name that is not a plain file name.
    void save_snapshot(const std::string& name, const std::string& content, const std::string& description) override;
    // Fails before a sign-in, and when there is no snapshot of that name.
    void load_snapshot(const std::string& name) override;

    std::optional<int64_t> best_score(std::string_view leaderboard_id) const;
    // The open panel, or null.
    Node2D* panel() const { return panel_.get(); }
    const std::filesystem::path& cloud_dir() const { return cloud_dir_; }
    // The file that holds the snapshot of that name.
    std::filesystem::path snapshot_path(std::string_view name) const;

    // A snapshot name the folder can hold: letters, digits, '_' and '-', 1 to 64 of them.
    static bool is_snapshot_name(std::string_view name);
    // Whether `file` is the name of a snapshot's file in the cloud folder.
    static bool is_snapshot_file_name(std::string_view file);

private:
    // Queues the answer; answers are delivered one per wait, in order.
    void _answer_later(std::function<void()> answer);
    void _deliver_next();
    // Why the snapshot request cannot be served, or empty.
    std::string _refusal(std::string_view name) const;

    Node& host_;
    const Files& files_;
    std::filesystem::path cloud_dir_;
    bool initialised_ = false;
    bool signed_in_ = false;
    // In the order the leaderboards first got a score, so the panel lists them stably.
    std::vector<std::pair<std::string, int64_t>> best_;
    NodeRef<Node2D> panel_;
    NodeRef<Timer> timer_;
    std::deque<std::function<void()>> answers_;
};

}  // namespace orvik
