/*
 * Tests a CompletionMoment that watches a set of buildings and, once each has reached its stage
 * count, plays a fanfare and shows its nodes. place() puts a moment beside the confetti and the
 * card, build() writes a building's index to the stage store, and frame() lets the tree run before
 * a check. The outcome is read from the sound log, the visibility of the two nodes and the record
 * stored under the moment's id.
 */
#include "game/construction/completion_moment.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/json.hpp"
#include "game/state/stage_data.hpp"
#include "tests/support/component_world.hpp"

namespace orvik {
namespace {

Variant json(const char* text) { return *parse_json(text); }

// A place in small: the confetti and the card of the finished state beside the game's moment.
class CompletionMomentTest : public ::testing::Test, public testing::ComponentWorld {
protected:
    // Both nodes hang on the root before a moment is added, since its ../Confetti and ../Card
    // paths lead to siblings.
    CompletionMomentTest()
        : confetti(tree.root().make_child<Node2D>("Confetti")), card(tree.root().make_child<Node2D>("Card")) {}

    CompletionMoment& place(const char* stages_json = R"({"dom": 2, "plot": 1})") {
        std::unique_ptr<CompletionMoment> moment =
            instance<CompletionMoment>("scenes/components/completion_moment.json");
        // The fields are filled while the moment is still outside the tree, so it enters play with
        // its set and paths known.
        moment->moment_id = "farmstead";
        moment->stages = json(stages_json);
        moment->celebrate = {"../Confetti"};
        moment->shown_when_built = {"../Card"};
        moment->duration = 2.0;
        return tree.root().add_child(std::move(moment));
    }
    void build(const char* id, int64_t index) {
        Dictionary pack;
        pack.set(StageData::index_key, index);
        stages.set_data(id, Variant::new_dictionary(std::move(pack)));
    }
    void frame() { step_seconds(1.0 / 60.0); }
    // Counts from the start of the test, so an unchanged number after a later step means no
    // further fanfare.
    int fanfares() const {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), "sounds/fanfare.ogg"));
    }

    Node2D& confetti;
    Node2D& card;
};

TEST_F(CompletionMomentTest, CelebratesOnceWhenTheWholeSetIsBuiltNotAtEachBuilding) {
    CompletionMoment& moment = place();
    EXPECT_FALSE(confetti.visible());
    EXPECT_FALSE(card.visible());

    build("dom", 2);  // one building of two finished: nothing yet
    frame();
    EXPECT_EQ(fanfares(), 0);
    EXPECT_FALSE(card.visible());

    build("plot", 1);
    frame();
    EXPECT_EQ(fanfares(), 1);
    EXPECT_TRUE(moment.celebrating());
    EXPECT_TRUE(confetti.visible());
    EXPECT_TRUE(card.visible());
    EXPECT_TRUE(CompletionMoment::stored_had(data_manager, "farmstead"));

    // Just past the duration of 2.0 seconds, so the celebration has run out.
    step_seconds(2.1);
    EXPECT_FALSE(confetti.visible());  // the confetti is the moment's; the card stays
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(fanfares(), 1);
}

TEST_F(CompletionMomentTest, EnteringThePlaceAgainShowsTheFinishedStateWithoutTheMoment) {
    build("dom", 2);
    build("plot", 1);
    place().queue_free();  // the set was finished in another place: celebrated on first sight
    frame();
    EXPECT_EQ(fanfares(), 1);

    // Hidden by hand, so that a visible card below can come only from the second moment.
    card.set_visible(false);
    CompletionMoment& again = place();
    frame();
    EXPECT_EQ(fanfares(), 1);
    EXPECT_FALSE(again.celebrating());
    EXPECT_FALSE(confetti.visible());
    EXPECT_TRUE(card.visible());
}

TEST_F(CompletionMomentTest, ABadSetIsNeverBuiltAndSaysWhy) {
    struct Case {
        const char* stages_json;
        const char* line;
    };
    const Case cases[] = {
        {R"({"dom": 0})", "stages: \"dom\" needs a whole number of stages from 1"},
        {R"({"dom": "2"})", "stages: \"dom\" needs a whole number of stages from 1"},
        {R"({"dom": 1.5})", "stages: \"dom\" needs a whole number of stages from 1"},
        {R"(["dom"])", "stages: is not an object of sequencer ids and stage counts"},
        {"{}", "has no stages; its moment never comes"},
    };
    // Index 2 would satisfy any count in the table, so a missing fanfare comes from the refused
    // set, not from an unfinished building.
    build("dom", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages_json);
        place(c.stages_json).queue_free();
        frame();
        EXPECT_TRUE(log.contains(c.line));
    }
    EXPECT_EQ(fanfares(), 0);
    EXPECT_FALSE(card.visible());
    EXPECT_FALSE(CompletionMoment::stored_had(data_manager, "farmstead"));
}

}  // namespace
}  // namespace orvik
