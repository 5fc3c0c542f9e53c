/*
 * Runs the app without a visible window, has the script runner take screenshots, and checks both
 * the picture written and the error given when writing fails. The script is plain text with one
 * command a line, and the runner's return value tells whether it succeeded.
 */
#include "frontend/offscreen_screenshot.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <vector>

#include "app/app.hpp"
#include "app/headless_runner.hpp"
#include "engine/log.hpp"
#include "tests/support/app_line.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// The runner's screenshot of the real first screen: a full picture with something on it.
TEST(OffscreenScreenshot, TheRunnerPhotographsTheFirstScreen) {
    testing::TempDir temp;
    LogCapture log;
    App app(testing::app_line(temp));
    ASSERT_TRUE(app.build_globals());
    ASSERT_TRUE(app.show_first_screen());
    const std::filesystem::path file = temp / "first.png";
    std::istringstream script("frames 1\nscreenshot \"" + file.string() + "\"\n");
    std::ostringstream answers;
    ASSERT_EQ(HeadlessRunner(app.tree(), app.registry(), answers).run(script), 0) << answers.str();

    const SurfaceHandle picture(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    ASSERT_EQ(picture->w, 1280);
    ASSERT_EQ(picture->h, 720);
    // The format of a loaded PNG depends on the file. After the conversion each pixel is one
    // 32-bit value.
    const SurfaceHandle pixels(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(pixels);
    std::set<uint32_t> colours;
    // Every eighth pixel both ways gives 160 x 90 samples, plenty to tell a real screen from an
    // empty one. Rows are found by `pitch`, in bytes, since a surface may pad its rows.
    for (int y = 0; y < pixels->h; y += 8) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; x += 8) colours.insert(row[x]);
    }
    EXPECT_GT(colours.size(), 100u) << "the screenshot is nearly one colour";
}

TEST(OffscreenScreenshot, AFileThatCannotBeWrittenIsAScriptError) {
    testing::TempDir temp;
    LogCapture log;
    App app(testing::app_line(temp));
    ASSERT_TRUE(app.show_first_screen());
    // A missing folder fails at the open; a full device only once the bytes are flushed.
    std::vector<std::filesystem::path> files = {temp / "no" / "such" / "folder.png", temp.path()};
    if (std::filesystem::exists("/dev/full")) files.emplace_back("/dev/full");
    for (const std::filesystem::path& file : files) {
        std::istringstream script("screenshot \"" + file.string() + "\"\n");
        std::ostringstream answers;
        EXPECT_EQ(HeadlessRunner(app.tree(), app.registry(), answers).run(script), HeadlessRunner::kScriptError)
            << file;
        EXPECT_NE(answers.str().find("line 1: error: screenshot: cannot write " + file.string()), std::string::npos)
            << answers.str();
    }
}

}  // namespace
}  // namespace orvik
