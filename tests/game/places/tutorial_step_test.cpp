/*
 * Runs tutorial steps in a small world with its own item, plant and stage stores, to show when a
 * step appears, steps aside, is marked done and lets the next one in. A test sets a step's
 * properties before adding it to the tree, because the step takes its first state on entering;
 * later changes to a store or a node are followed by a frame before anything is checked. The done
 * mark is kept in the data manager under the step's id, not in the node. It therefore outlives the
 * node, and two nodes with one id share it.
 */
#include "game/places/tutorial_step.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.hpp"
#include "engine/label.hpp"
#include "game/state/dane_rosliny.hpp"
#include "tests/support/component_world.hpp"

namespace orvik {
namespace {

// The text must be valid JSON, since the parse result is dereferenced at once.
Variant json(const char* text) { return *parse_json(text); }

// A play scene in small: a target to point at and the game's tutorial-step component.
class TutorialStepTest : public ::testing::Test, public testing::ComponentWorld {
protected:
    // The bases are built before the members, so the item store and the tree are ready when these
    // two references are bound.
    TutorialStepTest() : wood(add_item("drewno", 0)), target(tree.root().make_child<Node2D>("Target")) {
        target.set_position({-430, 240});
    }

    // Builds a step from the game's component scene and hands it to the tree, which owns it from
    // then on; the returned reference lasts until the node is freed. An empty after means the step
    // waits for no other.
    TutorialStep& place(const std::string& id, const std::string& after, TutorialStep::Condition condition,
                        std::vector<std::string> ids, int64_t at_least = 1) {
        std::unique_ptr<TutorialStep> step = instance<TutorialStep>("scenes/components/tutorial_step.json");
        step->step_id = id;
        step->after_step = after;
        // The path is relative to the step: up to the root, then down to its sibling Target.
        step->point_at = "../Target";
        step->text = "TUTORIAL_STEP_CHOP";
        step->condition = condition;
        step->ids = std::move(ids);
        step->at_least = at_least;
        return tree.root().add_child(std::move(step));
    }
    TutorialStep& place_chop(const std::string& after = "") {
        return place("chop", after, TutorialStep::Condition::item_count, {"drewno"});
    }
    void frame() { step_seconds(1.0 / 60.0); }
    // Asks the data manager, so it also works when the step's node is gone.
    bool stored(const std::string& id) const { return TutorialStep::stored_done(data_manager, id); }

    ItemData& wood;
    Node2D& target;
};

TEST_F(TutorialStepTest, PointsAtItsTargetUntilTheConditionIsMetThenNeverAgain) {
    TutorialStep& step = place_chop();
    EXPECT_TRUE(step.visible());
    EXPECT_EQ(part<Label>(step, "Note/Text").text(), "TUTORIAL_STEP_CHOP");
    const Vec2 tip = part<Node2D>(step, "Hand").global_position();
    EXPECT_NEAR(tip.x, -430, 1e-9);
    // Y grows downwards, so a smaller value is higher on the screen.
    EXPECT_LT(tip.y, 240);  // above the target, pointing down at it
    step_seconds(0.5);
    EXPECT_LT(part<Node2D>(step, "Hand").global_position().y, tip.y);  // the bob lifts it and lowers it again

    // The step asks for at least 1, so a single piece of wood meets it on the next frame.
    wood.set_count(1);
    frame();
    EXPECT_FALSE(step.visible());
    EXPECT_TRUE(stored("chop"));

    // The scene entered again with the wood spent: the step stays done.
    step.queue_free();
    // With the count back at 0 the condition fails again, so only the stored mark can keep the new
    // step hidden. The frame after it also lets the old node go before its successor is placed.
    wood.set_count(0);
    frame();
    EXPECT_FALSE(place_chop().visible());
}

TEST_F(TutorialStepTest, AStepShowsOnlyAfterTheOneBeforeItIsDone) {
    TutorialStep& chop = place_chop();
    // The steps form a chain through their ids: chop, then bed, then path.
    TutorialStep& bed = place("bed", "chop", TutorialStep::Condition::beds_planted, {"grzadka_1"});
    TutorialStep& path = place("path", "bed", TutorialStep::Condition::stages_built, {"las_sciezka"});
    // The path is cleared out of turn: it must not count before the bed is planted.
    stages.set_data("las_sciezka", json(R"({"aktualny_etap": 1})"));
    frame();
    EXPECT_TRUE(chop.visible());
    EXPECT_FALSE(bed.visible());
    EXPECT_FALSE(path.visible());

    // One frame both finishes chop and brings up bed, while path, though its condition is met,
    // must still have no mark.
    wood.set_count(1);
    frame();
    EXPECT_FALSE(chop.visible());
    EXPECT_TRUE(bed.visible());
    EXPECT_FALSE(stored("path"));

    // Naming a seed in the bed's record is what makes it count as planted.
    plants.pobierz_dane("grzadka_1").nasiono = "nasiona_kukurydzy";
    frame();
    EXPECT_FALSE(bed.visible());
    EXPECT_TRUE(stored("bed"));
    // Path gets a further frame after bed is done, so the check does not depend on which of the
    // two frames gives it its turn.
    frame();
    EXPECT_FALSE(path.visible());  // its condition was met already: done without showing
    EXPECT_TRUE(stored("path"));
}

TEST_F(TutorialStepTest, ConditionsSumOverTheirIds) {
    struct Case {
        const char* what;
        TutorialStep::Condition condition;
        int64_t at_least;
        const char* stages_json;  // the stage store's packs by sequencer id
        std::vector<std::string> planted;
        int64_t fish;
        bool done;
    };
    using C = TutorialStep::Condition;
    // Progress is the sum over the listed ids: stages 1 and 2 make 3, which meets at_least 3. A
    // text "1", a pack that is the bare number 7 and an index of -3 each add nothing, so none of
    // them reaches 1.
    const Case cases[] = {
        {"one fish of two kinds", C::item_count, 1, "{}", {}, 1, true},
        {"no fish", C::item_count, 1, "{}", {}, 0, false},
        {"stages of two buildings add up",
         C::stages_built,
         3,
         R"({"a": {"aktualny_etap": 1}, "b": {"aktualny_etap": 2}})",
         {},
         0,
         true},
        {"too few stages", C::stages_built, 2, R"({"a": {"aktualny_etap": 1}})", {}, 0, false},
        {"a damaged pack is no progress", C::stages_built, 1, R"({"a": {"aktualny_etap": "1"}, "b": 7})", {}, 0, false},
        {"a negative index is no progress", C::stages_built, 1, R"({"a": {"aktualny_etap": -3}})", {}, 0, false},
        {"one bed planted", C::beds_planted, 1, "{}", {"b"}, 0, true},
        {"a bed of another id", C::beds_planted, 1, "{}", {"elsewhere"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the step id "s", so a shared world would carry the mark of the first
        // done case into the later ones.
        testing::ComponentWorld run;
        run.add_item("ryba_ploc", 0);
        run.add_item("ryba_karp", c.fish);
        const Variant packs = json(c.stages_json);
        for (const auto& [id, pack] : *packs.as_dictionary()) run.stages.set_data(id, pack);
        run.plants.pobierz_dane("a");  // a bed dug but never planted
        // The bed "elsewhere" is planted as well but is not among the step's ids, so it must not
        // count.
        for (const std::string& bed : c.planted) run.plants.pobierz_dane(bed).nasiono = "nasiona_kukurydzy";
        std::unique_ptr<TutorialStep> step = run.instance<TutorialStep>("scenes/components/tutorial_step.json");
        step->step_id = std::string("s");  // a move: gcc -O3 sees a false overlap in assigning the literal
        step->condition = c.condition;
        step->ids = c.condition == C::item_count ? std::vector<std::string>{"ryba_ploc", "ryba_karp"}
                                                 : std::vector<std::string>{"a", "b"};
        step->at_least = c.at_least;
        TutorialStep& placed = run.tree.root().add_child(std::move(step));
        // No frame has run since the step was added: both the phase and the stored mark are
        // settled on entering the tree.
        EXPECT_EQ(placed.phase() == StepPhase::done, c.done);
        EXPECT_EQ(TutorialStep::stored_done(run.data_manager, "s"), c.done);
    }
}

TEST_F(TutorialStepTest, StepsAsideWhileItsTargetIsHiddenOrCoveredAndSaysWhatItCannotFind) {
    auto& catch_screen = tree.root().make_child<Node2D>("Catch");
    catch_screen.set_visible(false);
    std::unique_ptr<TutorialStep> made = instance<TutorialStep>("scenes/components/tutorial_step.json");
    made->step_id = "chop";
    made->point_at = "../Target";
    // The second path leads nowhere. It is told in the log, and the first one must go on working.
    made->hidden_while = {"../Catch", "../Gone"};
    made->ids = {"drewno"};
    TutorialStep& step = tree.root().add_child(std::move(made));
    EXPECT_TRUE(log.contains("hidden_while: no node at \"../Gone\""));
    EXPECT_TRUE(step.visible());
    // Either reason is enough by itself: on the first pass only the target is hidden, on the
    // second the target shows but the catch screen covers it.
    for (bool target_shown : {false, true}) {
        catch_screen.set_visible(target_shown);  // the catch opens just while the target shows
        target.set_visible(target_shown);
        frame();
        EXPECT_FALSE(step.visible());
        // Stepping aside is not completion; the phase stays shown, so the step can return.
        EXPECT_EQ(step.phase(), StepPhase::shown);
    }
    // The last pass left the target visible, so closing the catch removes the only remaining
    // reason to hide.
    catch_screen.set_visible(false);
    frame();
    EXPECT_TRUE(step.visible());

    std::unique_ptr<TutorialStep> lost = instance<TutorialStep>("scenes/components/tutorial_step.json");
    lost->step_id = "lost";
    lost->point_at = "../Nowhere";
    lost->ids = {"drewno"};
    // A place away from the target at (-430, 240), so that staying put can be told from following
    // it.
    lost->set_position({10, 20});
    TutorialStep& placed = tree.root().add_child(std::move(lost));
    frame();
    EXPECT_TRUE(log.contains("TutorialStep /root/TutorialStep: finds no node at \"../Nowhere\""));
    EXPECT_TRUE(log.contains("finds no node at \"../Nowhere\""));
    EXPECT_TRUE(placed.visible());  // the text still shows, where the step stands
    EXPECT_EQ(placed.global_position(), (Vec2{10, 20}));
}

TEST_F(TutorialStepTest, HidesTheLineItStandsOverJustWhileItShows) {
    auto& hint = tree.root().make_child<Label>("Hint");
    std::unique_ptr<TutorialStep> made = instance<TutorialStep>("scenes/components/tutorial_step.json");
    made->step_id = "chop";
    made->point_at = "../Target";
    made->hides = {"../Hint", "../Gone"};
    made->ids = {"drewno"};
    TutorialStep& step = tree.root().add_child(std::move(made));
    EXPECT_TRUE(log.contains("../Gone"));
    EXPECT_TRUE(step.visible());
    // The line is hidden as soon as the step enters, before a frame has run.
    EXPECT_FALSE(hint.visible());
    target.set_visible(false);  // the step steps aside: the line is back
    frame();
    EXPECT_TRUE(hint.visible());
    target.set_visible(true);
    frame();
    EXPECT_FALSE(hint.visible());
    // Completion is the second way out of showing and must give the line back too, or it would
    // stay hidden for good.
    wood.set_count(1);  // done for good
    frame();
    EXPECT_FALSE(step.visible());
    EXPECT_TRUE(hint.visible());
}

TEST_F(TutorialStepTest, TwoHalvesOfAStepPointAtTheTargetWhileItCanBeFedAndAtTheWorkThatFeedsItWhileNot) {
    ItemData& boards = add_item("deska", 0);
    auto& axe = tree.root().make_child<Node2D>("Axe");
    axe.set_position({300, 0});
    // The return type is written out because plain deduction would drop the reference and ask for
    // a copy of the node.
    const auto half = [&](const char* name, const char* point_at, TutorialStep::WhileHolding rule) -> TutorialStep& {
        std::unique_ptr<TutorialStep> made = instance<TutorialStep>("scenes/components/tutorial_step.json");
        made->set_name(name);
        made->step_id = "path";
        made->point_at = point_at;
        made->ids = {"deska"};  // the path is built once a board is made
        // The held items only decide which half shows; completion depends on ids, the board,
        // alone.
        made->while_holding = rule;
        made->holding_ids = {"drewno"};
        return tree.root().add_child(std::move(made));
    };
    // The rules are opposites over the same item, so exactly one half shows at a time: chop at 0
    // wood, stack at 2, chop again at 0.
    TutorialStep& stack = half("Stack", "../Target", TutorialStep::WhileHolding::some_of);
    TutorialStep& chop = half("Chop", "../Axe", TutorialStep::WhileHolding::none_of);
    // No wood: the hand is on the axe, not on the trunk that has nothing to take.
    EXPECT_FALSE(stack.visible());
    EXPECT_TRUE(chop.visible());
    wood.set_count(2);
    frame();
    EXPECT_TRUE(stack.visible());
    EXPECT_FALSE(chop.visible());
    wood.set_count(0);
    frame();
    EXPECT_FALSE(stack.visible());
    EXPECT_TRUE(chop.visible());
    // One condition, one mark: both halves are done together.
    boards.set_count(1);
    frame();
    EXPECT_EQ(stack.phase(), StepPhase::done);
    EXPECT_EQ(chop.phase(), StepPhase::done);
    EXPECT_FALSE(chop.visible());
    EXPECT_TRUE(stored("path"));
}

}  // namespace
}  // namespace orvik
