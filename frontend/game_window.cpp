#include "frontend/game_window.hpp"

#include <SDL_image.h>
#include <thread>
#include <utility>

#include "engine/scene_tree.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace orvik {

namespace {

constexpr const char* kWindowIcon = "images/ui/app_icon.png";

}  // namespace

GameWindow::GameWindow(const std::filesystem::path& content_dir, const std::string& title,
                       std::function<bool()> sound_allowed)
    : sdl_(SdlLibrary::Video::Display), window_(sdl_, VideoWindow::Kind::Display, title) {
    if (!is_open()) return;
    renderer_ = std::make_unique<CanvasRenderer>(window_.renderer(), content_dir);
    audio_ = std::make_unique<MixerAudioOutput>(content_dir, std::move(sound_allowed));
    if (const SurfaceHandle icon(IMG_Load((content_dir / kWindowIcon).c_str())); icon) {
        SDL_SetWindowIcon(window_.window(), icon.get());
    }
}

void GameWindow::run(SceneTree& tree, PlayerSession::Observer* observer) {
    if (!is_open()) return;
    EngineServices services = tree.services();
    services.audio = audio_->is_open() ? audio_.get() : nullptr;
    tree.set_services(services);

    Loop loop(tree, observer);
#ifdef __EMSCRIPTEN__
    _hand_to_the_page(loop);
#else
    const bool vsync = _has_vsync();
    for (Frame frame = _frame(loop); frame != Frame::Quits; frame = _frame(loop)) {
        // Vsync paces a presented frame; any other frame sleeps until the next step is due.
        if (frame == Frame::Presented && vsync) continue;
        std::this_thread::sleep_for(loop.steps.sleep_to_next(loop.clock.now_seconds()));
    }
#endif

    services.audio = nullptr;
    tree.set_services(services);
}

void GameWindow::show_until_dismissed(SceneTree& tree) {
    if (!is_open()) return;
    SDL_Event event;
    do {
        if (!renderer_->is_up_to_date(tree)) {
            renderer_->draw(tree);
            SDL_RenderPresent(window_.renderer());
        }
        if (!SDL_WaitEvent(&event)) return;
        renderer_->note_event(event);
    } while (event.type != SDL_QUIT && event.type != SDL_KEYDOWN && event.type != SDL_MOUSEBUTTONDOWN &&
             event.type != SDL_FINGERDOWN);
}

GameWindow::Frame GameWindow::_frame(Loop& loop) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        renderer_->note_event(event);
        _deliver(loop.session, input_.map(event));
    }
    for (int due = loop.steps.advance(loop.clock.now_seconds()); due > 0; --due) loop.session.step();
    if (loop.tree.quit_requested()) return Frame::Quits;

    // An unchanged screen is neither drawn nor presented: the software renderer's full redraw
    // would take most of the frame.
    const bool presents =
        (SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_MINIMIZED) == 0 && !renderer_->is_up_to_date(loop.tree);
    if (!presents) return Frame::Waits;
    renderer_->draw(loop.tree);
    SDL_RenderPresent(window_.renderer());
    return Frame::Presented;
}

#ifdef __EMSCRIPTEN__
namespace {

GameWindow* page_window = nullptr;

// The page's lifecycle reaches the game as a phone app's does.
void push_app_event(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

}  // namespace

void GameWindow::_hand_to_the_page(Loop& loop) {
    page_loop_ = &loop;
    page_window = this;
    // Every way the page goes out of sight or away: a hidden tab, a frozen page, a reload or a
    // closing tab (beforeunload, then pagehide). Each may be the last moment the page runs, so
    // each saves; registered after SDL's own listeners, so the frame sees what SDL has queued.
    EM_ASM({
        var leave = function() { _orvik_leave_page(); };
        window.addEventListener("beforeunload", leave);
        window.addEventListener("pagehide", leave);
        document.addEventListener("freeze", leave);
        document.addEventListener(
            "visibilitychange", function() {
                if (document.hidden) leave();
            });
    });
    // With simulate_infinite_loop the caller's stack is kept, and `loop` with it: this call
    // never returns, and the page calls _page_frame at each animation frame.
    emscripten_set_main_loop_arg(&GameWindow::_page_frame, this, 0, true);
}

void GameWindow::_page_frame(void* window) {
    auto& self = *static_cast<GameWindow*>(window);
    // Browsers run animation frames only for a page in sight: the page the player left is back.
    if (std::exchange(self.page_left_, false)) push_app_event(SDL_APP_DIDENTERFOREGROUND);
    if (self._frame(*self.page_loop_) == Frame::Quits) self._end_page_loop();
}

void GameWindow::leave_page() {
    if (!page_window) return;
    GameWindow& self = *page_window;
    Loop& loop = *self.page_loop_;
    self.page_left_ = true;
    // The pause comes once (InputMapper): a second way of leaving before the page's next frame
    // writes nothing.
    push_app_event(SDL_APP_WILLENTERBACKGROUND);
    self._frame(loop);
    // The taps still waiting for their steps come before the pause, so its save holds them.
    loop.session.play_out();
    if (loop.tree.quit_requested()) self._end_page_loop();
}

void GameWindow::_end_page_loop() {
    emscripten_cancel_main_loop();
    page_window = nullptr;
    EM_ASM({
        if (Module["orvikEnded"]) Module["orvikEnded"]();
    });
}
#endif

void GameWindow::_deliver(PlayerSession& session, const InputMapper::Action& action) {
    switch (action.kind) {
    case InputMapper::Action::Kind::None: break;
    case InputMapper::Action::Kind::Pointer: session.deliver(action.pointer); break;
    case InputMapper::Action::Kind::Notify: session.deliver(action.notification); break;
    }
}

bool GameWindow::_has_vsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(window_.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

}  // namespace orvik

#ifdef __EMSCRIPTEN__
// The page's hook for the moment it goes out of sight or away.
extern "C" EMSCRIPTEN_KEEPALIVE void orvik_leave_page() { orvik::GameWindow::leave_page(); }
#endif
