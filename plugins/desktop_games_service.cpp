/*
 * Serves leaderboards, sign-in and snapshots without a network: scores stay in memory and are
 * drawn on a panel, while snapshots go through files_. A request that needs an answer wraps its
 * work in a closure for _answer_later, and a one-shot timer has _deliver_next run one closure per
 * wait. The closures check the sign-in state when they run, so a save asked for straight after
 * sign_in still succeeds: the sign-in ahead of it has been delivered by then. initialise takes
 * effect at once and must have been called before a snapshot request is delivered.
 */
#include "plugins/desktop_games_service.hpp"

#include <algorithm>
#include <memory>

#include "engine/button.hpp"
#include "engine/files.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "plugins/overlay_parts.hpp"

namespace orvik {

namespace {
constexpr double kTitleY = -240.0;
constexpr double kFirstRowY = -170.0;
constexpr double kRowHeight = 44.0;
constexpr size_t kLongestSnapshotName = 64;

// A template, so the const lookup in best_score and the changing one in submit_score share it; an
// unknown id gives end().
template <class Entries>
auto find_board(Entries& entries, std::string_view leaderboard_id) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto& entry) { return entry.first == leaderboard_id; });
}

void say(const std::string& text) { log::line("GooglePlayGames: desktop: " + text); }
}  // namespace

DesktopGamesService::DesktopGamesService(Node& host, const Files& files, std::filesystem::path cloud_dir)
    : host_(host), files_(files), cloud_dir_(std::move(cloud_dir)) {}

DesktopGamesService::~DesktopGamesService() {
    // The timer lives under the host, which may outlive the stand-in.
    if (Timer* timer = timer_.get()) timer->timeout.disconnect_all();
}

void DesktopGamesService::submit_score(const std::string& leaderboard_id, int64_t score) {
    log::line("GooglePlayGames: submit " + leaderboard_id + " " + std::to_string(score));
    auto it = find_board(best_, leaderboard_id);
    // The first score is stored as it is, so a negative best is not hidden by a starting zero.
    // After that 120, 90, 150 leaves 120, 120, 150.
    if (it == best_.end()) {
        best_.emplace_back(leaderboard_id, score);
    } else {
        it->second = std::max(it->second, score);
    }
}

std::optional<int64_t> DesktopGamesService::best_score(std::string_view leaderboard_id) const {
    auto it = find_board(best_, leaderboard_id);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

void DesktopGamesService::show_leaderboards() {
    Node* screen = host_.tree() ? host_.tree()->current_scene() : nullptr;
    if (!screen) {
        log::line("GooglePlayGames: no screen to show the leaderboards on");
        return;
    }
    if (Node2D* open = panel_.get()) open->queue_free();

    auto owned = std::make_unique<Node2D>(panel_name);
    Node2D& panel = *owned;
    // First, so it lies under the rows, shades the screen and takes every tap meant for it.
    add_overlay_panel(panel, "Backdrop", {}, {1400.0, 840.0}, {0.0, 0.0, 0.0, 0.8});
    add_overlay_label(panel, "Title", "Leaderboards", kTitleY, 36);
    double y = kFirstRowY;
    if (best_.empty()) {
        add_overlay_label(panel, "Empty", "No scores yet", y, 28);
        y += kRowHeight;
    }
    for (size_t row = 0; row < best_.size(); ++row) {
        const auto& [leaderboard_id, score] = best_[row];
        add_overlay_label(panel, "Row" + std::to_string(row), leaderboard_id + ": " + std::to_string(score), y, 28);
        y += kRowHeight;
    }
    auto& close = panel.make_child<Button>("Close");
    close.set_text("Close");
    close.set_size({200.0, 64.0});
    // y is already one row past the last line, so this leaves a gap. With three boards the rows
    // sit at -170, -126 and -82, y ends at -38 and the button lands at 6.
    close.set_position({0.0, y + kRowHeight});
    close.pressed.connect(panel, [&panel] { panel.queue_free(); });

    // Last child of the screen, so it is drawn and pressed above everything on it.
    screen->add_child(std::move(owned));
    // Set after add_child, because a global position depends on the parent the panel hangs under.
    panel.set_global_position({0.0, 0.0});
    panel_ = panel.ref<Node2D>();
}

void DesktopGamesService::initialise(const SavedGamesOptions& options) {
    initialised_ = true;
    say("saved games \"" + options.saved_games_name + "\" in " + cloud_dir_.string());
}

// signed_in_ changes on delivery, not on request, and before the signal, so handlers already see
// the player signed in.
void DesktopGamesService::sign_in() {
    _answer_later([this] {
        signed_in_ = true;
        sign_in_succeeded.emit(account_id);
    });
}

// Refusing dots and slashes keeps a name such as "../x" from leading out of the cloud folder.
// snapshot_path does no check of its own, so save and load go through _refusal first.
bool DesktopGamesService::is_snapshot_name(std::string_view name) {
    if (name.empty() || name.size() > kLongestSnapshotName) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool DesktopGamesService::is_snapshot_file_name(std::string_view file) {
    const std::string_view extension = snapshot_extension;
    // The suffix test comes first, so the size subtraction cannot wrap. "slot1.snapshot" leaves
    // "slot1" and passes; ".snapshot" leaves an empty name and fails.
    return file.ends_with(extension) && is_snapshot_name(file.substr(0, file.size() - extension.size()));
}

std::filesystem::path DesktopGamesService::snapshot_path(std::string_view name) const {
    return cloud_dir_ / (std::string(name) + snapshot_extension);
}

std::string DesktopGamesService::_refusal(std::string_view name) const {
    if (!initialised_) return "saved games were not set up";
    if (!signed_in_) return "not signed in";
    if (!is_snapshot_name(name)) {
        std::string refusal(1, '"');
        refusal.append(name).append("\" is not a snapshot name");
        return refusal;
    }
    return {};
}

void DesktopGamesService::save_snapshot(const std::string& name, const std::string& content,
                                        const std::string& description) {
    // Captured by value: the caller's strings may be gone by the time the answer runs.
    _answer_later([this, name, content, description] {
        const std::string refusal = _refusal(name);
        if (!refusal.empty()) {
            say("cannot save snapshot " + name + ": " + refusal);
            game_save_failed.emit();
            return;
        }
        // load_snapshot takes one line end off again, so content that ends in its own newline
        // comes back with it.
        const FileResult<Files::Notes> written = files_.write_line(snapshot_path(name).string(), content);
        for (const std::string& line : Files::lines_of(written)) log::line(line);
        if (!written) {
            game_save_failed.emit();
            return;
        }
        say("saved snapshot " + name + " (" + description + ")");
        game_saved.emit();
    });
}

void DesktopGamesService::load_snapshot(const std::string& name) {
    _answer_later([this, name] {
        std::string refusal = _refusal(name);
        std::optional<std::string> text;
        if (refusal.empty()) {
            const std::string path = snapshot_path(name).string();
            // A missing file and an unreadable one both end in game_load_failed, but only the
            // unreadable one logs a fault as well.
            if (files_.exists(path)) {
                FileResult<std::string> read = files_.read_text(path);
                if (read)
                    text = std::move(read).value();
                else
                    log::line(read.fault());
            }
            if (!text) refusal = "no snapshot " + path;
        }
        // Tests for a missing text, not an empty one: a snapshot saved with empty content still
        // loads.
        if (!text) {
            say("cannot load snapshot " + name + ": " + refusal);
            game_load_failed.emit();
            return;
        }
        // The file's line end is the stand-in's, not part of what the game saved.
        if (text->ends_with('\n')) text->pop_back();
        game_loaded.emit(*text);
    });
}

void DesktopGamesService::_answer_later(std::function<void()> answer) {
    answers_.push_back(std::move(answer));
    // While answers wait, the timer is running, so only the first one starts it. Three requests
    // made together are answered after about 0.5, 1.0 and 1.5 seconds.
    if (answers_.size() > 1) return;  // the timer is already counting down to the first
    Timer* timer = timer_.get();
    if (!timer) {
        timer = &host_.make_child<Timer>(timer_name);
        timer->one_shot = true;
        timer->timeout.connect([this] { _deliver_next(); });
        timer_ = timer->ref<Timer>();
    }
    timer->start(answer_seconds);
}

void DesktopGamesService::_deliver_next() {
    if (answers_.empty()) return;
    // Taken off the queue before it runs: a handler may make a new request, and _answer_later must
    // count only waiting answers to know whether to start the timer.
    std::function<void()> answer = std::move(answers_.front());
    answers_.pop_front();
    // Restarted before the answer runs, since a request made by its handler finds the queue filled
    // and relies on a timer already counting.
    if (!answers_.empty()) timer_.get()->start(answer_seconds);
    answer();
}

}  // namespace orvik
