/*
 * Places a ChapterGoal label with a list of goals and checks which goal's text it shows as
 * building stages change. The label takes the first goal in list order whose required stages are
 * not all built; a goal without requirements is never reached and so ends the list. The text is
 * settled on entering the tree and again as frames pass.
 */
#include "game/places/chapter_goal.hpp"

#include <gtest/gtest.h>
#include <memory>

#include "engine/json.hpp"
#include "game/state/stage_data.hpp"
#include "tests/support/component_world.hpp"

namespace orvik {
namespace {

Variant json(const char* text) { return *parse_json_document(text); }

// Two chapters and the words after them, as the map states them.
constexpr const char* kGoals = R"([
    {"text": "GOAL_FARMSTEAD", "built": {"dom": 2, "plot": 1}},
    {"text": "GOAL_CHAPTER2", "built": {"mlyn": 3}},
    {"text": "GOAL_AFTER"}
])";

class ChapterGoalTest : public ::testing::Test, public testing::ComponentWorld {
protected:
    // The label's own text and its goals are set before add_child, because the text is chosen on
    // entering; the tests read it without running a frame first.
    ChapterGoal& place(const char* goals_json = kGoals) {
        auto goal = std::make_unique<ChapterGoal>();
        goal->set_text("OWN_TEXT");
        const Variant list = json(goals_json);
        for (const Variant& entry : *list.as_array()) goal->goals.push_back(entry);
        return tree.root().add_child(std::move(goal));
    }
    // The stored index is the number of stages built, so build("dom", 2) meets a goal that asks
    // for 2 of "dom".
    void build(const char* id, int64_t index) {
        Dictionary pack;
        pack.set(StageData::index_key, index);
        stages.set_data(id, Variant::new_dictionary(std::move(pack)));
    }
    void frame() { step_seconds(1.0 / 60.0); }
};

TEST_F(ChapterGoalTest, ShowsTheFirstGoalNotReachedAsTheStagesAreBuilt) {
    ChapterGoal& goal = place();
    EXPECT_EQ(goal.text(), "GOAL_FARMSTEAD");

    build("dom", 2);
    build("mlyn", 3);  // the second chapter's stages out of turn: the first goal still stands
    frame();
    EXPECT_EQ(goal.text(), "GOAL_FARMSTEAD");

    build("plot", 1);
    frame();
    EXPECT_EQ(goal.text(), "GOAL_AFTER");  // both reached: the goal without an end

    // Nothing remembers a goal as reached: with the count back from 3 to 2, the second goal is
    // shown again.
    build("mlyn", 2);
    frame();
    EXPECT_EQ(goal.text(), "GOAL_CHAPTER2");
}

TEST_F(ChapterGoalTest, AGoalEnteredLateStatesWhereTheSlotIsAndTheLastStaysOnceAllAreReached) {
    build("dom", 2);
    build("plot", 1);
    EXPECT_EQ(place().text(), "GOAL_CHAPTER2");

    build("mlyn", 3);
    // Both goals are reached here and none is without an end, so the last one stays instead of an
    // empty label.
    EXPECT_EQ(place(R"([{"text": "A", "built": {"dom": 1}}, {"text": "B", "built": {"mlyn": 3}}])").text(), "B");
}

TEST_F(ChapterGoalTest, BadGoalsAreLeftOutWithALine) {
    // The log counts goals from 1. The first two are dropped for lack of a text; the third keeps
    // its place despite the bad stage count, so its text is shown.
    ChapterGoal& goal = place(R"([{"built": {"dom": 1}}, "GOAL_A", {"text": "GOAL_B", "built": {"dom": -1}}])");
    EXPECT_TRUE(log.contains("ChapterGoal /root/ChapterGoal: goal 1: has no text; it is left out"));
    EXPECT_TRUE(log.contains("goal 2: has no text; it is left out"));
    EXPECT_TRUE(log.contains("goal 3: built \"dom\" needs a whole number of stages from 1"));
    EXPECT_EQ(goal.text(), "GOAL_B");

    EXPECT_EQ(place("[]").text(), "OWN_TEXT");
    EXPECT_TRUE(log.contains("has no goals; it keeps its own text"));
}

}  // namespace
}  // namespace orvik
