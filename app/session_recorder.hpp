#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "frontend/player_session.hpp"

namespace orvik {

class SceneTree;

// Writes a window session as a headless script (docs/SCRIPTING.md) while it goes on: each
// pointer event as `down`, `move` or `up` at its step, each lifecycle notification as `notify`,
// and `frames N` for the steps in between. Every line is flushed as it is written, so a crash
// leaves all but the steps since the last event.
class SessionRecorder : public PlayerSession::Observer {
public:
    // Truncates the file; is_open() tells whether it could be.
    explicit SessionRecorder(const std::filesystem::path& file);
    // Writes the steps counted since the last line.
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    bool is_open() const { return opened_; }
    // Seeds the tree's random draws and writes `seed N` as the session's first command, where
    // the replay runs it: once the game is built, before the first step.
    void begin(SceneTree& tree, std::uint64_t seed);

    void on_pointer(const InputEvent& event) override;
    void on_notification(Notification what) override;
    void on_step() override;

private:
    void _write_frames();
    void _write(std::string_view line);

    std::filesystem::path file_;
    std::ofstream out_;
    bool opened_ = false;
    // Steps not written yet.
    int64_t frames_ = 0;
    // A pointer command steps one frame of its own, so the step after it is not counted.
    bool step_is_pointers_ = false;
    bool failed_ = false;
};

}  // namespace orvik
