/*
 * Draws small scene trees into an offscreen window and judges the result in two ways: by counters
 * the renderer keeps of its costly work (texts rasterised, panels painted, images loaded) and by
 * pixels read back after a draw. Each test gets its own window, renderer and tree from the
 * fixture, so the counters start fresh. The usual path is to change nodes under `scene`, call
 * `draw(tree)`, then read a counter or a pixel. Nothing reaches the picture before `draw`, so a
 * pixel read earlier shows the previous state.
 */
#include "frontend/canvas_renderer.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/node_3d.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "engine/translation.hpp"
#include "frontend/sdl_library.hpp"
#include "frontend/video_window.hpp"

namespace orvik {
namespace {

const std::filesystem::path kContent = std::filesystem::path(ORVIK_SOURCE_DIR) / "content";

// A tree drawn offscreen with the real content's fonts and images.
class CanvasRendererTest : public ::testing::Test {
protected:
    // The tree is given the address of `translation`, so a later change of language or texts is
    // seen without setting the services again. `scene` points to a node that belongs to the tree
    // and is valid only as long as the tree is.
    CanvasRendererTest() {
        translation.load_csv_text("keys,en,pl\nHELLO,Hello,Cześć\n", "test");
        tree.set_services(EngineServices{nullptr, &translation, nullptr, nullptr, nullptr, nullptr});
        scene = &tree.root().make_child<Node2D>("Scene");
    }

    // These checks stand here and not in the constructor because a fatal gtest assertion returns
    // from its function, which a constructor does not allow. A failure here also skips the test
    // body, which could do nothing without a renderer.
    void SetUp() override {
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        ASSERT_TRUE(window.is_open()) << window.error();
    }

    // The colour drawn at a scene point, as 0xRRGGBB.
    uint32_t pixel_at(Vec2 scene_point) {
        // The scene's origin is in the middle of a 1280 x 720 picture, hence the shift by half of
        // each side: scene point (200, -100) is read at pixel (840, 260). Points must lie within
        // -640..639 and -360..359.
        const SDL_Rect rect{static_cast<int>(scene_point.x) + 640, static_cast<int>(scene_point.y) + 360, 1, 1};
        uint32_t pixel = 0;
        // The 4 is the length of a row in bytes: one pixel of four 8-bit channels.
        SDL_RenderReadPixels(window.renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        // Drops the alpha byte, so that the value can be compared with clear_colour().
        return pixel & 0xFFFFFF;
    }
    // Packs the channels in the same order as pixel_at(). The casts cut off the fraction, so a
    // channel of 0.5 becomes 127, and the tests compare for exact equality.
    uint32_t clear_colour() const {
        const auto c = CanvasRenderer::kClearColor;
        return (uint32_t(c.r * 255) << 16) | (uint32_t(c.g * 255) << 8) | uint32_t(c.b * 255);
    }

    // The order of these members matters: the window is built from SDL and the renderer from the
    // window, and they are destroyed the other way round. Likewise `translation` comes before
    // `tree`, which holds its address and so must go first.
    SdlLibrary sdl{SdlLibrary::Video::Offscreen};
    VideoWindow window{sdl, VideoWindow::Kind::Offscreen, "test"};
    CanvasRenderer renderer{window.renderer(), kContent};
    Translation translation;
    SceneTree tree;
    Node2D* scene = nullptr;
};

TEST_F(CanvasRendererTest, ALabelIsRasterisedAgainOnlyWhenWhatItShowsChanges) {
    Label& label = scene->make_child<Label>("Count");
    label.set_text("12");
    renderer.draw(tree);
    ASSERT_EQ(renderer.text_renders(), 1u);

    // The steps build on one another, and `renders` is the running total, counting the one text
    // rasterised before the loop. A step that should cost nothing repeats the number of the step
    // before it.
    const struct {
        const char* change;
        std::function<void()> apply;
        uint64_t renders;
    } steps[] = {
        {"nothing", [] {}, 1},
        {"the same text again", [&] { label.set_text(std::string("1") + "2"); }, 1},
        {"a colour (applied when drawing)",
         [&] {
             label.set_font_color({1, 0, 0, 1});
         },
         1},
        {"a position",
         [&] {
             label.set_position({100, 50});
         },
         1},
        {"the text", [&] { label.set_text("13"); }, 2},
        {"the size", [&] { label.set_font_size(40); }, 3},
        {"an outline", [&] { label.set_outline_size(2); }, 4},
        {"the alignment", [&] { label.set_align(Label::Align::Left); }, 5},
        {"a wrap width", [&] { label.set_wrap_width(300); }, 6},
        {"hidden", [&] { label.hide(); }, 6},
        {"shown again, unchanged", [&] { label.show(); }, 6},
    };
    for (const auto& step : steps) {
        step.apply();
        renderer.draw(tree);
        // The second draw has nothing new to show. If a change were not remembered after the first
        // draw, the total would run one ahead here.
        renderer.draw(tree);
        EXPECT_EQ(renderer.text_renders(), step.renders) << step.change;
    }
}

// Neither node's own text is touched after the first draw: both keep the key HELLO while what it
// translates to changes. Each node rasterises its own text even though the two are equal, so the
// total grows by two each time: 2, 4, 6.
TEST_F(CanvasRendererTest, ATranslatedTextIsRasterisedAgainWhenTheLanguageOrItsTextsChange) {
    Label& label = scene->make_child<Label>("Greeting");
    label.set_text("HELLO");
    Button& button = scene->make_child<Button>("Ok");
    button.set_text("HELLO");
    renderer.draw(tree);
    EXPECT_EQ(renderer.text_renders(), 2u);
    translation.set_locale("pl");
    renderer.draw(tree);
    renderer.draw(tree);
    EXPECT_EQ(renderer.text_renders(), 4u);
    // The locale stays "pl" here and only the table behind it changes, so comparing the locale's
    // name alone would miss this.
    translation.load_csv_text("keys,pl\nHELLO,Witaj\n", "later");
    renderer.draw(tree);
    EXPECT_EQ(renderer.text_renders(), 6u);
}

TEST_F(CanvasRendererTest, AWrappedLabelKeepsWithinItsWidthOnSeveralLines) {
    Label& label = scene->make_child<Label>("Dialogue");
    label.set_text("Bring me ten logs from the forest and two fine boards, my friend");
    label.set_font_size(28);
    // Scans a single row of pixels, both ends included, and stops at the first one that differs
    // from the background. It tells whether anything was drawn there, not what.
    const auto inked = [&](double x_from, double x_to, double y) {
        for (double x = x_from; x <= x_to; x += 1.0) {
            if (pixel_at({x, y}) != clear_colour()) return true;
        }
        return false;
    };
    renderer.draw(tree);
    EXPECT_TRUE(inked(200, 400, 0)) << "one line runs wide";
    // At size 28 a single line centred on y = 0 does not reach the row at -40, which is why ink in
    // that row later proves a second line.
    EXPECT_FALSE(inked(-200, 200, -40)) << "and is one line high";

    label.set_wrap_width(300);
    renderer.draw(tree);
    // A width of 300 around the centre covers -150 to 150. The scan begins at 160, leaving ten
    // units to spare.
    EXPECT_FALSE(inked(160, 600, 0) || inked(160, 600, -40) || inked(160, 600, 40)) << "nothing past the width";
    EXPECT_TRUE(inked(-150, 150, -40) && inked(-150, 150, 40)) << "lines above and below the centre";
}

// Each step makes one change, asks whether the last picture still holds, then draws and expects it
// to hold again. The redraw keeps one step's change from being counted against the next. The order
// matters in places: "the same language again" is a repeat only because the step before it set
// "pl".
TEST_F(CanvasRendererTest, KnowsWhenItsLastPictureNoLongerShowsTheTree) {
    Label& label = scene->make_child<Label>("Count");
    label.set_text("12");
    Translation other_translation;
    SceneTree other_tree;
    // Captured by reference, so that the last step can switch the tree that the loop asks about
    // and draws.
    SceneTree* drawn_tree = &tree;
    auto window_event = [](Uint32 type, Uint8 what = 0) {
        SDL_Event event{};
        event.type = type;
        event.window.event = what;
        return event;
    };
    const struct {
        const char* change;
        std::function<void()> apply;
        bool up_to_date;
    } steps[] = {
        {"nothing", [] {}, true},
        {"a frame of the tree in which nothing changes", [&] { tree.step(1.0 / 60.0); }, true},
        {"the same text again", [&] { label.set_text("12"); }, true},
        {"a new text", [&] { label.set_text("13"); }, false},
        {"a node added", [&] { scene->make_child<Node2D>("Group"); }, false},
        {"a new language", [&] { translation.set_locale("pl"); }, false},
        {"the same language again", [&] { translation.set_locale("pl"); }, true},
        {"another translation",
         [&] {
             tree.set_services(EngineServices{nullptr, &other_translation});
         },
         false},
        {"a key pressed", [&] { renderer.note_event(window_event(SDL_KEYDOWN)); }, true},
        {"the window exposed", [&] { renderer.note_event(window_event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED)); },
         false},
        {"the window resized",
         [&] { renderer.note_event(window_event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED)); }, false},
        {"the render targets lost", [&] { renderer.note_event(window_event(SDL_RENDER_TARGETS_RESET)); }, false},
        {"a new pixel scale", [&] { SDL_RenderSetScale(window.renderer(), 1.5f, 1.5f); }, false},
        {"another tree", [&] { drawn_tree = &other_tree; }, false},
    };
    EXPECT_FALSE(renderer.is_up_to_date(tree)) << "never drawn";
    renderer.draw(tree);
    for (const auto& step : steps) {
        step.apply();
        // This has to come before the draw, which makes the picture current again whatever the
        // step did.
        EXPECT_EQ(renderer.is_up_to_date(*drawn_tree), step.up_to_date) << step.change;
        renderer.draw(*drawn_tree);
        EXPECT_TRUE(renderer.is_up_to_date(*drawn_tree)) << "drawn after " << step.change;
    }
}

TEST_F(CanvasRendererTest, ANewNodeInAFreedNodesPlaceGetsItsOwnText) {
    Label* first = &scene->make_child<Label>("First");
    first->set_text("old");
    renderer.draw(tree);
    // Whatever the allocator does with the address, a new label must never show the old text.
    for (int round = 0; round < 5; ++round) {
        first->queue_free();
        // The step between the two lets the queued removal take effect before the next label is
        // made, so that the new one may land at the old address.
        tree.step(0.0);
        first = &scene->make_child<Label>("Again");
        first->set_text("old");
        renderer.draw(tree);
    }
    // One text for the first label and one for each of the five rounds. All the labels say "old",
    // so the pixels could not tell a reused text from a new one, but the count can.
    EXPECT_EQ(renderer.text_renders(), 6u);
}

// The three buttons of 200 x 64 differ in colour yet share one painted panel, and the 120 x 64
// button needs another, which makes two. The second draw adds none.
TEST_F(CanvasRendererTest, ButtonPanelsArePaintedOncePerSize) {
    for (int i = 0; i < 3; ++i) {
        // Named first: at -O3 GCC 12 falsely warns (restrict) on a literal joined to a temporary string.
        const std::string number = std::to_string(i);
        Button& button = scene->make_child<Button>("B" + number);
        button.set_size({200, 64});
        button.set_color({0.1 * i, 0.5, 0.2, 1});
    }
    scene->make_child<Button>("Other").set_size({120, 64});
    renderer.draw(tree);
    renderer.draw(tree);
    EXPECT_EQ(renderer.panel_paints(), 2);
}

TEST_F(CanvasRendererTest, DrawsAtSceneCoordinatesWithTheOriginInTheCentre) {
    Node2D& group = scene->make_child<Node2D>("Group");
    group.set_position({200, -100});
    Sprite& picture = group.make_child<Sprite>("Picture");
    picture.set_texture("images/ui/background.png");  // opaque everywhere
    picture.set_scale({0.05, 0.05});                  // 64 x 36, centred on (200, -100)
    Sprite& faded = scene->make_child<Sprite>("Faded");
    faded.set_texture("images/ui/background.png");
    faded.set_position({-300, 200});
    faded.set_scale({0.05, 0.05});
    faded.set_modulate({1, 1, 1, 0});

    renderer.draw(tree);
    EXPECT_NE(pixel_at({200, -100}), clear_colour());
    // This point is 30 right of and 17 below the picture's centre, just inside its half size of 32
    // x 18. The next one is 40 to the right and so outside.
    EXPECT_NE(pixel_at({230, -83}), clear_colour());
    EXPECT_EQ(pixel_at({240, -100}), clear_colour());
    EXPECT_EQ(pixel_at({0, 0}), clear_colour());
    // With a modulate alpha of 0 the sprite leaves the background as it was.
    EXPECT_EQ(pixel_at({-300, 200}), clear_colour());

    group.hide();
    renderer.draw(tree);
    EXPECT_EQ(pixel_at({200, -100}), clear_colour());
    // Two sprites and two draws use the same file, which is loaded once.
    EXPECT_EQ(renderer.image_loads(), 1);
}

// The sprite is two levels below the hidden node, with a visible 2D node in between, so hiding has
// to carry across both kinds of node. The second half is the control: it shows that the sprite
// does cover this pixel once the roof is visible.
TEST_F(CanvasRendererTest, NothingUnderAHiddenModelPartIsDrawn) {
    Node3D& roof = scene->make_child<Node3D>("Roof");
    Sprite& tiles = roof.make_child<Node2D>("Holder").make_child<Sprite>("Tiles");
    tiles.set_texture("images/ui/background.png");  // opaque everywhere
    tiles.set_scale({0.05, 0.05});
    roof.set_visible(false);
    renderer.draw(tree);
    EXPECT_EQ(pixel_at({0, 0}), clear_colour());
    roof.set_visible(true);
    renderer.draw(tree);
    EXPECT_NE(pixel_at({0, 0}), clear_colour());
}

TEST_F(CanvasRendererTest, AMissingImageIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    scene->make_child<Sprite>("Lost").set_texture("images/none.png");
    renderer.draw(tree);
    // The failed load has to be remembered, or this draw would log a second line.
    renderer.draw(tree);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].starts_with("Frontend: cannot load the image images/none.png")) << log.lines()[0];
    EXPECT_EQ(pixel_at({0, 0}), clear_colour());
}

}  // namespace
}  // namespace orvik
