#include "frontend/game_window.hpp"

#include <algorithm>

#include <SDL_image.h>

#include "engine/clock.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"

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

void GameWindow::run(SceneTree& tree) {
    if (!is_open()) return;
    EngineServices services = tree.services();
    services.audio = audio_->is_open() ? audio_.get() : nullptr;
    tree.set_services(services);

    RealClock clock;
    double last = clock.now_seconds();
    while (!tree.quit_requested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            renderer_->note_event(event);
            _deliver(tree, input_.map(event));
        }
        if (tree.quit_requested()) break;

        const double frame_start = clock.now_seconds();
        tree.step(std::min(frame_start - last, kMaxStep));
        last = frame_start;
        // An unchanged screen is neither drawn nor presented: the software renderer's full redraw
        // would take most of the frame.
        if ((SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_MINIMIZED) == 0 && !renderer_->is_up_to_date(tree)) {
            renderer_->draw(tree);
            SDL_RenderPresent(window_.renderer());
        }
        // Vsync already waits for the display; without it (software, minimised) the wait is ours.
        const double spent = clock.now_seconds() - frame_start;
        if (spent < kFrameSeconds - 0.001) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }

    services.audio = nullptr;
    tree.set_services(services);
}

void GameWindow::_deliver(SceneTree& tree, const InputMapper::Action& action) const {
    switch (action.kind) {
    case InputMapper::Action::Kind::None: break;
    case InputMapper::Action::Kind::Pointer: tree.input(action.pointer); break;
    case InputMapper::Action::Kind::Notify: tree.notify(action.notification); break;
    }
}

}  // namespace orvik
