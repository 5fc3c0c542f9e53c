/*
 * Feeds SDL events to an input mapper and checks the action it returns for each: a notification, a
 * pointer event in scene coordinates, or nothing. The mapper remembers things between events, such
 * as whether the game is paused and which finger holds which index, so a test keeps one mapper for
 * a whole sequence and takes a new one for an unrelated case. Most events are built by hand and
 * passed straight in. The last test sends them through SDL's queue instead, because there a real
 * window and renderer take part in turning pixels into logical units.
 */
#include "frontend/input_mapper.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "frontend/sdl_library.hpp"
#include "frontend/video_window.hpp"

namespace orvik {
namespace {

using Kind = InputMapper::Action::Kind;

SDL_Event window_event(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// SDL sets `repeat` to non-zero on the key events that a held key goes on sending.
SDL_Event key_event(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event app_event(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// One mapper sees the whole sequence, and actions of other kinds are left out, so an event that
// should cause no notification simply adds nothing to the result.
std::vector<Notification> notifications_of(const std::vector<SDL_Event>& events) {
    InputMapper mapper;
    std::vector<Notification> result;
    for (const SDL_Event& event : events) {
        const InputMapper::Action action = mapper.map(event);
        if (action.kind == Kind::Notify) result.push_back(action.notification);
    }
    return result;
}

TEST(InputMapper, LifecycleNotificationsComeOncePerChange) {
    using N = Notification;
    // Each case starts with a new mapper, which takes the window to be focused: a first
    // FOCUS_GAINED reports nothing. Several SDL events can tell of the same change, so what counts
    // is the change between paused and running, not the event. Going back and quitting have no
    // such state, and two separate presses give two requests.
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<Notification> expected;
    } cases[] = {
        {"focus lost twice pauses once",
         {window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_FOCUS_LOST)},
         {N::Paused}},
        {"minimising an unfocused window does not pause again",
         {window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_MINIMIZED),
          window_event(SDL_WINDOWEVENT_RESTORED), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {N::Paused, N::Resumed}},
        {"a focused window gaining focus changes nothing",
         {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), window_event(SDL_WINDOWEVENT_RESTORED)},
         {}},
        {"each round trip pauses and resumes",
         {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED),
          window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {N::Paused, N::Resumed, N::Paused, N::Resumed}},
        {"a hidden page pauses, and comes back with the focus",
         {window_event(SDL_WINDOWEVENT_HIDDEN), window_event(SDL_WINDOWEVENT_FOCUS_LOST),
          window_event(SDL_WINDOWEVENT_SHOWN), window_event(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {N::Paused, N::Resumed}},
        {"a phone going to the background and back",
         {app_event(SDL_APP_WILLENTERBACKGROUND), window_event(SDL_WINDOWEVENT_FOCUS_LOST),
          app_event(SDL_APP_DIDENTERFOREGROUND)},
         {N::Paused, N::Resumed}},
        {"the close button asks to quit", {app_event(SDL_QUIT)}, {N::QuitRequest}},
        {"escape and the phone's back key go back, a held key once",
         {key_event(SDLK_ESCAPE), key_event(SDLK_ESCAPE, 1), key_event(SDLK_AC_BACK), key_event(SDLK_SPACE)},
         {N::GoBackRequest, N::GoBackRequest}},
    };
    for (const auto& c : cases) EXPECT_EQ(notifications_of(c.events), c.expected) << c.name;
}

// The same event is altered step by step, so each check differs from the one before only in the
// fields set just above it.
TEST(InputMapper, OnlyTheLeftButtonAndRealMicePress) {
    InputMapper mapper;
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_RIGHT;
    EXPECT_EQ(mapper.map(event).kind, Kind::None);
    // A touch's mouse copy: the finger event already pressed.
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_EQ(mapper.map(event).kind, Kind::None);
    event.button.which = 0;
    event.button.x = 700;
    event.button.y = 300;
    const InputMapper::Action action = mapper.map(event);
    // Fatal, because the pointer fields mean something only when the action is a pointer.
    ASSERT_EQ(action.kind, Kind::Pointer);
    EXPECT_EQ(action.pointer.type, InputEvent::Type::PointerDown);
    // The scene's origin is the middle of the 1280 x 720 screen: 700 - 640 = 60 and 300 - 360 =
    // -60.
    EXPECT_EQ(action.pointer.position, (Vec2{60, -60}));
}

// SDL's finger ids can be any number, while the game gets small indices. A new finger takes the
// lowest free one, and its index is free again after its up event.
TEST(InputMapper, EachFingerKeepsItsPointerIndexWhileDown) {
    InputMapper mapper;
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = 0.5f;
        event.tfinger.y = 0.5f;
        return mapper.map(event);
    };
    EXPECT_EQ(finger(SDL_FINGERDOWN, 71).pointer.pointer, 0);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 93).pointer.pointer, 1);
    EXPECT_EQ(finger(SDL_FINGERMOTION, 93).pointer.pointer, 1);
    EXPECT_EQ(finger(SDL_FINGERUP, 71).pointer.pointer, 0);
    // Finger 71 has let go of index 0, so finger 12 gets it while finger 93 still holds 1.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 12).pointer.pointer, 0);
    EXPECT_EQ(finger(SDL_FINGERUP, 93).pointer.pointer, 1);
    // A finger never seen going down is not made up.
    EXPECT_EQ(finger(SDL_FINGERMOTION, 555).kind, Kind::None);
}

// Through the real renderer: SDL turns window pixels into the logical screen's units.
TEST(InputMapper, PointsInAnyWindowSizeReachTheSceneThroughTheLetterbox) {
    SdlLibrary sdl(SdlLibrary::Video::Offscreen);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    VideoWindow window(sdl, VideoWindow::Kind::Offscreen, "test");
    ASSERT_TRUE(window.is_open()) << window.error();

    // The picture is scaled by the smaller of width / 1280 and height / 720 and centred. In a 640
    // x 360 window the scale is 0.5, so pixel (160, 270) is logical (320, 540), and taking off
    // (640, 360) gives scene (-320, 180).
    const struct {
        int width, height;
        Vec2 at;  // window pixels
        Vec2 scene;
    } cases[] = {
        {1280, 720, {640, 360}, {0, 0}},
        {1280, 720, {0, 0}, {-640, -360}},
        {1280, 720, {1279, 719}, {639, 359}},
        {1920, 1080, {960, 540}, {0, 0}},
        {1920, 1080, {1920, 0}, {640, -360}},
        {640, 360, {160, 270}, {-320, 180}},
        // Square: bars above and below, 562.5 pixels of screen between y = 218.75 and 781.25.
        {1000, 1000, {500, 500}, {0, 0}},
        {1000, 1000, {0, 219}, {-640, -360}},
        {1000, 1000, {1000, 781}, {640, 360}},
        // Wide: bars left and right, the screen from x = 360 to 1640.
        {2000, 720, {360, 0}, {-640, -360}},
        {2000, 720, {1000, 360}, {0, 0}},
        {2000, 720, {1640, 720}, {640, 360}},
    };
    for (const auto& c : cases) {
        SDL_SetWindowSize(window.window(), c.width, c.height);
        SDL_PumpEvents();
        // Empties the queue of what the resize left there, so that the loop below polls the two
        // presses of this case.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const Uint32 id = SDL_GetWindowID(window.window());

        SDL_Event mouse{};
        mouse.type = SDL_MOUSEBUTTONDOWN;
        // SDL's renderer converts a mouse event only if it belongs to the renderer's own window.
        mouse.button.windowID = id;
        mouse.button.button = SDL_BUTTON_LEFT;
        mouse.button.state = SDL_PRESSED;
        mouse.button.x = static_cast<Sint32>(c.at.x);
        mouse.button.y = static_cast<Sint32>(c.at.y);
        // Pushing runs SDL's event watchers, and the renderer's conversion to logical units is one
        // of them. Handing the event directly to the mapper would skip it.
        SDL_PushEvent(&mouse);
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.windowID = id;
        finger.tfinger.fingerId = 1;
        // SDL gives finger positions as fractions of the window, not as pixels: 160 of 640 becomes
        // 0.25.
        finger.tfinger.x = static_cast<float>(c.at.x / c.width);
        finger.tfinger.y = static_cast<float>(c.at.y / c.height);
        SDL_PushEvent(&finger);

        // The finger is never lifted, so a mapper kept from the last case would still hold it as
        // down.
        InputMapper mapper;
        std::vector<InputEvent> pointers;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            const InputMapper::Action action = mapper.map(event);
            if (action.kind == Kind::Pointer) pointers.push_back(action.pointer);
        }
        ASSERT_EQ(pointers.size(), 2u) << c.width << "x" << c.height;
        // Mouse and finger must land on the same scene point. In the square window y = 219 is 0.25
        // pixels below the bar, or 0.32 logical units, which gives -359.68 and is within the one
        // unit allowed.
        for (const InputEvent& pointer : pointers) {
            EXPECT_EQ(pointer.type, InputEvent::Type::PointerDown);
            // Mouse positions arrive in whole logical units.
            EXPECT_NEAR(pointer.position.x, c.scene.x, 1.0) << c.width << "x" << c.height << " at " << c.at.x;
            EXPECT_NEAR(pointer.position.y, c.scene.y, 1.0) << c.width << "x" << c.height << " at " << c.at.y;
        }
    }
}

}  // namespace
}  // namespace orvik
