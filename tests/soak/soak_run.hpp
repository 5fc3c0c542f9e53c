#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/app.hpp"
#include "engine/log.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class DaneRosliny;
class ItemData;
class Timer;

// The real game on its own data folder, played on slot 1 for hours as a patient player would:
// in the forest it starts a run of chopping whenever the bar is idle and touches every pile the
// auto-click has not started on; once both piles are empty it enters the forest again from the
// map, which lays out a fresh forest. The console is captured and kept only as a count of lines, so
// that hours of it take no memory.
class SoakRun {
public:
    explicit SoakRun(const CommandLine& line);

    // Builds the game and opens slot 1 through the save-slot screen and the tutorial. False when
    // the game cannot start; the runner's answers say why.
    bool start();
    const std::string& answers() const { return answers_; }

    // One second of play: the player's taps, then 60 frames.
    void play_second();
    // The number of seconds played since start.
    int64_t seconds() const { return seconds_; }
    static constexpr int64_t kFramesPerSecond = 60;

    SceneTree& tree() { return app_.tree(); }
    ItemData& item(std::string_view id);
    Timer& level_timer(int64_t level);
    // The plant record of the bed, which the slot's plant file must hold.
    DaneRosliny& plant(std::string_view bed);

    // Pieces that piles of sticks have held since start, and pieces still lying in them.
    int64_t sticks_laid_out() const { return sticks_laid_out_; }
    int64_t sticks_left();
    int64_t forest_visits() const { return forest_visits_; }
    size_t console_lines() const { return console_lines_; }

private:
    Node* _scene_part(std::string_view path);
    void _tap(std::string_view path);
    void _play_in_forest(Node& forest);
    void _enter_forest(Node& forest);

    // First, so that it hears the game from its start to its teardown.
    LogCapture console_;
    App app_;
    std::string answers_;
    int64_t seconds_ = 0;
    NodeRef<Node> forest_seen_;
    int64_t sticks_laid_out_ = 0;
    int64_t forest_visits_ = 0;
    size_t console_lines_ = 0;
};

}  // namespace orvik
