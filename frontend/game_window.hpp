#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frontend/canvas_renderer.hpp"
#include "frontend/input_mapper.hpp"
#include "frontend/mixer_audio_output.hpp"
#include "frontend/player_session.hpp"
#include "frontend/sdl_library.hpp"
#include "frontend/video_window.hpp"

namespace orvik {

class SceneTree;

// The game on a desktop or a phone: a window that steps the scene tree 60 times a second of
// real time (FixedSteps) whatever the display's rate, feeds it the player's input and the app
// lifecycle through a PlayerSession, draws it once per displayed frame and plays its sounds.
class GameWindow {
public:
    // `sound_allowed` is the game's sound switch (see MixerAudioOutput).
    GameWindow(const std::filesystem::path& content_dir, const std::string& title,
               std::function<bool()> sound_allowed);

    bool is_open() const { return window_.is_open(); }
    // Why the window did not open.
    const std::string& error() const { return window_.error(); }

    // Runs until the game asks to quit. The tree plays its sounds here while this runs.
    // `observer` (may be null) sees the session from its first step.
    void run(SceneTree& tree, PlayerSession::Observer* observer = nullptr);

private:
    static void _deliver(PlayerSession& session, const InputMapper::Action& action);
    // Vsync makes presenting wait for the display; without it the loop must wait itself.
    bool _has_vsync() const;

    SdlLibrary sdl_;
    VideoWindow window_;
    std::unique_ptr<CanvasRenderer> renderer_;
    std::unique_ptr<MixerAudioOutput> audio_;
    InputMapper input_;
};

}  // namespace orvik
