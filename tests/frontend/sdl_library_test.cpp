/*
 * Checks which SDL video driver names count as able to show a window, and that on a windowless
 * driver a display start fails with an error naming the driver while an offscreen start succeeds.
 */
#include "frontend/sdl_library.hpp"

#include <gtest/gtest.h>

#include "tests/support/scoped_env.hpp"

namespace orvik {
namespace {

TEST(SdlLibrary, OnlyDriversThatShowWindowsCountAsADisplay) {
    const struct {
        const char* driver;
        bool shows;
    } cases[] = {{"x11", true},        {"wayland", true}, {"KMSDRM", true}, {"windows", true},
                 {"offscreen", false}, {"dummy", false},  {"evdev", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(SdlLibrary::shows_windows(c.driver), c.shows) << c.driver;
}

TEST(SdlLibrary, AWindowOnAWindowlessDriverDoesNotStart) {
    // Where there is no X or Wayland session, SDL lands on this driver of its own accord.
    const testing::ScopedEnv video_driver("SDL_VIDEODRIVER");
    video_driver.set("offscreen");
    // The variable has to be set before this object is built, since SDL picks its video driver
    // when video is initialised.
    const SdlLibrary display(SdlLibrary::Video::Display);
    EXPECT_FALSE(display.ok());
    EXPECT_TRUE(display.error().starts_with("no display to show the window on (SDL's video driver is offscreen"))
        << display.error();
    const SdlLibrary offscreen(SdlLibrary::Video::Offscreen);
    EXPECT_TRUE(offscreen.ok()) << offscreen.error();
}

}  // namespace
}  // namespace orvik
