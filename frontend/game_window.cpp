#include "frontend/game_window.hpp"

#include <SDL_image.h>

#include "engine/clock.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"
#include "frontend/fixed_steps.hpp"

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

    const bool vsync = _has_vsync();
    PlayerSession session(tree, observer);
    RealClock clock;
    FixedSteps steps(clock.now_seconds());
    while (!tree.quit_requested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            renderer_->note_event(event);
            _deliver(session, input_.map(event));
        }
        for (int due = steps.advance(clock.now_seconds()); due > 0; --due) session.step();
        if (tree.quit_requested()) break;

        // An unchanged screen is neither drawn nor presented: the software renderer's full redraw
        // would take most of the frame.
        const bool presents = (SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_MINIMIZED) == 0 &&
                              !renderer_->is_up_to_date(tree);
        if (presents) {
            renderer_->draw(tree);
            SDL_RenderPresent(window_.renderer());
        }
        // Vsync paces a presented frame; any other frame sleeps until the next step is due.
        if (presents && vsync) continue;
        const double wait = steps.seconds_to_next(clock.now_seconds());
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }

    services.audio = nullptr;
    tree.set_services(services);
}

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
