#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/clock.hpp"
#include "frontend/canvas_renderer.hpp"
#include "frontend/fixed_steps.hpp"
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
    GameWindow(const std::filesystem::path& content_dir, const std::string& title, std::function<bool()> sound_allowed);

    bool is_open() const { return window_.is_open(); }
    // Why the window did not open.
    const std::string& error() const { return window_.error(); }

    // Runs until the game asks to quit. The tree plays its sounds here while this runs.
    // `observer` (may be null) sees the session from its first step. In the browser the page
    // runs the frames (one per animation frame) and this never returns.
    void run(SceneTree& tree, PlayerSession::Observer* observer = nullptr);
    // Draws the tree (a notice, say) and waits, stepping nothing, until the player closes the
    // window, clicks, taps or presses a key. Only before the game runs: it blocks the thread.
    void show_until_dismissed(SceneTree& tree);
#ifdef __EMSCRIPTEN__
    // The page is being hidden, frozen or unloaded: the browser runs no further frames, so the
    // running window plays out what the player did and pauses (which saves) now. A second call
    // before the page's next frame finds the game paused already and saves nothing.
    static void leave_page();
#endif

private:
    // What one run keeps between its frames.
    struct Loop {
        Loop(SceneTree& tree, PlayerSession::Observer* observer)
            : tree(tree), session(tree, observer), steps(clock.now_seconds()) {}

        SceneTree& tree;
        PlayerSession session;
        RealClock clock;
        FixedSteps steps;
    };
    enum class Frame { Waits, Presented, Quits };

    // The waiting events, the steps due, and a drawing when the picture no longer shows the tree.
    Frame _frame(Loop& loop);
#ifdef __EMSCRIPTEN__
    // The page's animation frames run the loop from here on; the call does not return.
    void _hand_to_the_page(Loop& loop);
    static void _page_frame(void* window);
    // The back action on the first screen ended the game: no more frames, and the page says so.
    void _end_page_loop();

    Loop* page_loop_ = nullptr;
    // Since the page was left; its next animation frame means it shows again, and the game resumes.
    bool page_left_ = false;
#endif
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
