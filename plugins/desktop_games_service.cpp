#include "plugins/desktop_games_service.hpp"

#include <algorithm>
#include <memory>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

namespace {
constexpr double kTitleY = -240.0;
constexpr double kFirstRowY = -170.0;
constexpr double kRowHeight = 44.0;

template <class Entries>
auto find_board(Entries& entries, std::string_view leaderboard_id) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto& entry) { return entry.first == leaderboard_id; });
}

Label& add_label(Node2D& panel, std::string name, std::string text, double y, int font_size) {
    auto& label = panel.make_child<Label>(std::move(name));
    label.set_text(std::move(text));
    label.set_font_size(font_size);
    label.set_position({0.0, y});
    return label;
}
}  // namespace

DesktopGamesService::DesktopGamesService(SceneTree& tree) : tree_(tree) {}

void DesktopGamesService::submit_score(const std::string& leaderboard_id, int64_t score) {
    log::line("GooglePlayGames: submit " + leaderboard_id + " " + std::to_string(score));
    auto it = find_board(best_, leaderboard_id);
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
    Node* screen = tree_.current_scene();
    if (!screen) {
        log::line("GooglePlayGames: no screen to show the leaderboards on");
        return;
    }
    if (Node2D* open = panel_.get()) open->queue_free();

    auto owned = std::make_unique<Node2D>(panel_name);
    Node2D& panel = *owned;
    add_label(panel, "Title", "Leaderboards", kTitleY, 36);
    double y = kFirstRowY;
    if (best_.empty()) {
        add_label(panel, "Empty", "No scores yet", y, 28);
        y += kRowHeight;
    }
    for (size_t row = 0; row < best_.size(); ++row) {
        const auto& [leaderboard_id, score] = best_[row];
        add_label(panel, "Row" + std::to_string(row), leaderboard_id + ": " + std::to_string(score), y, 28);
        y += kRowHeight;
    }
    auto& close = panel.make_child<Button>("Close");
    close.set_text("Close");
    close.set_size({200.0, 64.0});
    close.set_position({0.0, y + kRowHeight});
    close.pressed.connect(panel, [&panel] { panel.queue_free(); });

    // Last child of the screen, so it is drawn and pressed above everything on it.
    screen->add_child(std::move(owned));
    panel.set_global_position({0.0, 0.0});
    panel_ = panel.ref<Node2D>();
}

}  // namespace orvik
