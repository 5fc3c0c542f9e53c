#include "game/checks/layout_check.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/content_check.hpp"
#include "engine/engine_classes.hpp"
#include "engine/image_size.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "frontend/font_text_sizer.hpp"
#include "game/game_classes.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ORVIK_SOURCE_DIR) / "content";

// Every character half the font size wide and each line the font size high, so a fixture's boxes
// can be worked out by hand; lines break as the renderer breaks them.
class BlockSizer : public TextSizer {
public:
    Vec2 size_of(std::string_view text, const TextStyle& style) override {
        Vec2 size;
        for (const std::string& line : wrap_lines(text, style.wrap_width, measure(style))) {
            size.x = std::max(size.x, measure(style)(line));
            size.y += style.font_size;
        }
        return size;
    }
    bool cuts_word(std::string_view text, const TextStyle& style) override {
        return wrap_cuts_word(text, style.wrap_width, measure(style));
    }

private:
    static TextMeasure measure(const TextStyle& style) {
        return [size = style.font_size](std::string_view piece) { return double(piece.size()) * size / 2.0; };
    }
};

// The layout faults of each scene of the layout fixture, by file.
std::map<std::string, std::vector<std::string>> layout_faults() {
    const fs::path content = fs::path(ORVIK_SOURCE_DIR) / "tests/game/checks/fixtures/layout";
    ClassRegistry registry;
    register_engine_classes(registry);
    register_game_classes(registry);
    SceneLoader loader(registry, content);
    ImageSizes images(content);
    SceneTree tree;
    tree.set_services(EngineServices{.images = &images});
    LogCapture quiet;
    BlockSizer sizer;
    LayoutCheck layout(sizer);
    const std::vector<ContentError> scene_faults =
        check_content(loader, tree.root(), list_scene_files(content),
                      [&layout](const std::string& file, const Node& top) { layout.collect(file, top); });
    for (const ContentError& fault : scene_faults)
        ADD_FAILURE() << "the fixture itself must be sound: " << fault.to_text();
    std::map<std::string, std::vector<std::string>> faults;
    for (const ContentError& fault : layout.faults())
        faults[fault.file].push_back(fault.node_path + ": " + fault.message);
    return faults;
}

TEST(LayoutCheck, ReportsEachFaultOfItsSceneAndNothingElse) {
    const std::map<std::string, std::vector<std::string>> expected = {
        // Apart stands clear; of two hints at one place only one shows.
        {"scenes/play/text_over_text.json", {"Second: text overlaps the text First"}},
        // The reason, measured with its longest line, reaches into the gate; the gate's own label
        // belongs to it, and nothing is drawn under the bare press area.
        {"scenes/play/text_over_button.json", {"Reason: text lies over the button Gate"}},
        {"scenes/play/text_past_panel.json",
         {"Long: text runs past its panel Panel", "Edge: text runs past the screen",
          "Go: caption runs past its button"}},
        // A card under a button is no tap the button loses.
        {"scenes/play/covered_button.json",
         {"Offer: hit area is covered by Other, drawn later: the tap there goes to it"}},
        // The board inside the station's hit area takes its taps.
        {"scenes/play/plank_without_tap.json",
         {"Station/Board: drawn as part of the button Station but outside its hit area: a tap on it does nothing"}},
        {"scenes/play/small_hit_area.json", {"Gear: hit area 42 × 42 is smaller than 44 × 44"}},
        {"scenes/play/word_cut.json", {"Cut: wrapping breaks a word in two"}},
        // The frame's parts meet nothing of the game under its whole-screen card, but one another and
        // what is drawn after the frame still do.
        {"scenes/play/start_frame.json",
         {"Frame/Other: text overlaps the text Frame/Note", "After: text lies over the button Shop"}},
        // The last stage's caption and the first stage's need are never shown together.
        {"scenes/play/building_stages.json", {"Site/Done/Caption: text overlaps the text Site/First/Mark"}},
        // The tutorial's board over the hint it hides meets only the title beside them.
        {"scenes/play/tutorial_over_hint.json", {"Step/Note/Text: text overlaps the text Title"}},
        // A part's own file is no screen: only texts meeting each other count.
        {"scenes/components/placed_part.json", {"Over: text overlaps the text Edge"}},
    };
    EXPECT_EQ(layout_faults(), expected);
}

// The check measures as the renderer draws: one line's box is its glyphs, a wrapped text's
// lines are each no wider than the wrap, and an outline widens the box on every side.
TEST(FontTextSizer, MeasuresWithTheShippedFontsAsTheRendererBreaksLines) {
    FontTextSizer sizer(kContent);
    const Vec2 one_line = sizer.size_of("Papan pengumuman", {false, 24, 0, 0.0});
    EXPECT_GT(one_line.x, 100.0);
    EXPECT_GT(one_line.y, 20.0);
    const Vec2 wrapped = sizer.size_of("Papan pengumuman", {false, 24, 0, one_line.x / 2.0 + 10.0});
    EXPECT_LE(wrapped.x, one_line.x / 2.0 + 10.0);
    EXPECT_GT(wrapped.y, one_line.y * 1.5);
    const Vec2 outlined = sizer.size_of("Papan pengumuman", {false, 24, 2, 0.0});
    EXPECT_EQ(outlined.x, one_line.x + 4.0);
    EXPECT_GT(sizer.size_of("Papan pengumuman", {true, 24, 0, 0.0}).x, one_line.x);
    EXPECT_EQ(sizer.size_of("", {false, 24, 0, 0.0}), (Vec2{}));
    // A wrap as wide as the longest word breaks only at the space; a pixel narrower cuts the word.
    const double word = sizer.size_of("pengumuman", {false, 24, 0, 0.0}).x;
    EXPECT_FALSE(sizer.cuts_word("Papan pengumuman", {false, 24, 0, word}));
    EXPECT_TRUE(sizer.cuts_word("Papan pengumuman", {false, 24, 0, word - 1.0}));
}

}  // namespace
}  // namespace orvik
