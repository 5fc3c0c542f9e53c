#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frontend/canvas_renderer.hpp"
#include "frontend/input_mapper.hpp"
#include "frontend/mixer_audio_output.hpp"
#include "frontend/sdl_library.hpp"
#include "frontend/video_window.hpp"

namespace orvik {

class SceneTree;

// The game on a desktop or a phone: a window that shows the scene tree at a steady 60 frames a
// second, steps it with real time, feeds it the player's input and the app lifecycle, and
// plays its sounds.
class GameWindow {
public:
    // `sound_allowed` is the game's sound switch (see MixerAudioOutput).
    GameWindow(const std::filesystem::path& content_dir, const std::string& title,
               std::function<bool()> sound_allowed);

    bool is_open() const { return window_.is_open(); }
    // Why the window did not open.
    const std::string& error() const { return window_.error(); }

    // Runs until the game asks to quit. The tree plays its sounds here while this runs.
    void run(SceneTree& tree);

    // A long stall (a dragged window, a debugger) is stepped as one short frame rather than
    // as a burst of timers all firing at once.
    static constexpr double kMaxStep = 0.1;
    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    void _deliver(SceneTree& tree, const InputMapper::Action& action) const;

    SdlLibrary sdl_;
    VideoWindow window_;
    std::unique_ptr<CanvasRenderer> renderer_;
    std::unique_ptr<MixerAudioOutput> audio_;
    InputMapper input_;
};

}  // namespace orvik
