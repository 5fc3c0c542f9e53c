/*
 * Drives a HeadlessRunner with short scripts over a scene tree and checks what they caused: button
 * presses, item counts, frames passed and lines logged. Each test passes its script to run(),
 * which returns the runner's exit code and leaves its answers in a text stream. Game state and the
 * frame count live in the fixture, so they carry on from one run() to the next inside a test,
 * while answers and line numbers begin anew.
 */
#include "app/headless_runner.hpp"

#include <gtest/gtest.h>
#include <sstream>

#include "engine/button.hpp"
#include "engine/timer.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// The game's services from the fixture, a small screen with a button, and a runner over them.
class Runner : public testing::GameFixture {
protected:
    // The screen's offset adds to the button's, so Go sits at (100 + 20, 50 + 10) = (120, 60), the
    // point the pointer test aims at. Several tests use the 100 coins to show that a later command
    // did not run.
    Runner() {
        auto screen = std::make_unique<Node2D>("Screen");
        screen->set_position({100, 50});
        Button& go = screen->make_child<Button>("Go");
        go.set_position({20, 10});
        go.set_size({80, 40});
        go.pressed.connect([this] { ++go_presses; });
        tree.set_current_scene(std::move(screen));
        add_item("coin", 100);
    }

    int run(const std::string& script) {
        std::istringstream in(script);
        answers.str("");
        return HeadlessRunner(tree, registry, answers).run(in);
    }
    // Looks the button up anew on each call, so it needs Screen to be the current scene, which a
    // started game replaces.
    Button& go() { return *tree.current_scene()->get_node_as<Button>("Go"); }
    // A second button over the first, as a popup would be.
    Button& cover() {
        Button& top = tree.current_scene()->make_child<Button>("Cover");
        top.set_position({20, 10});
        top.pressed.connect([this] { ++cover_presses; });
        return top;
    }

    std::ostringstream answers;
    int go_presses = 0;
    int cover_presses = 0;
};

TEST_F(Runner, PressTapsTheButtonCentreAsAPlayerWould) {
    EXPECT_EQ(run("press Go\npress /root/Screen/Go\n"), 0) << answers.str();
    EXPECT_EQ(go_presses, 2);
    EXPECT_EQ(tree.frame(), 2u);

    go().set_disabled(true);
    EXPECT_EQ(run("press Go"), 0);
    EXPECT_EQ(answers.str(), "line 1: press Go the button is disabled, nothing happens\n");
    go().set_disabled(false);
    // Hiding the screen hides the button with it: Go itself was not hidden, yet the answer says it
    // is.
    static_cast<Node2D*>(tree.current_scene())->hide();
    EXPECT_EQ(run("press Go"), 0);
    EXPECT_EQ(answers.str(), "line 1: press Go the button is hidden, nothing happens\n");
    EXPECT_EQ(go_presses, 2);

    static_cast<Node2D*>(tree.current_scene())->show();
    cover();
    tree.step(0.5);  // past the guard of a button that comes up under the finger
    // The press is a real tap at the button's place and does not fire the signal directly, so
    // Cover takes it and Go's count stays at 2.
    EXPECT_EQ(run("press Go"), 0);
    EXPECT_EQ(go_presses, 2);
    EXPECT_EQ(cover_presses, 1);
}

TEST_F(Runner, RepeatRunsItsCommandThatManyTimesAndStopsAtAnError) {
    EXPECT_EQ(run("repeat 3 press Go\nrepeat 2 wait 0.5\n"), 0) << answers.str();
    EXPECT_EQ(go_presses, 3);
    // Three presses take one frame each, then two waits of 0.5 s take 30 frames each: 3 + 60 = 63.
    EXPECT_EQ(tree.frame(), 63u);

    // The first round fails on the missing node, so the press on the next line does not happen and
    // the count stays at 3.
    EXPECT_NE(run("repeat 3 press Gone\npress Go\n"), 0);
    EXPECT_NE(answers.str().find("line 1:"), std::string::npos) << answers.str();
    EXPECT_EQ(go_presses, 3);
}

TEST_F(Runner, PaceSetsTheTimeOfATapThatLandsAndClockReadsTheGameTime) {
    // A press that lands takes the pace; one that does nothing takes no time; a drag keeps its frames.
    const std::string script =
        "pace 0.5\n"
        "repeat 2 press Go\n"
        "clock\n"
        "set Go disabled true\n"
        "repeat 5 press Go\n"
        "down 0 0\n"
        "up 0 0\n"
        "clock\n"
        "pace 0\n"
        "tap 0 0\n"
        "clock\n";
    EXPECT_EQ(run(script), 0) << answers.str();
    EXPECT_EQ(go_presses, 2);
    // Two taps at 0.5 s give 1 s. The five presses on the disabled button add nothing, then down
    // and up take a frame of 1/60 s each, which gives 1.0333. The tap at pace 0 adds one more
    // frame, which gives 1.05.
    EXPECT_NE(answers.str().find("line 3: clock = 1\n"), std::string::npos) << answers.str();
    EXPECT_NE(answers.str().find("line 8: clock = 1.0333333333333334\n"), std::string::npos) << answers.str();
    // A pace of no time still gives each tap its frame.
    EXPECT_NE(answers.str().find("line 11: clock = 1.05\n"), std::string::npos) << answers.str();
}

TEST_F(Runner, PointerCommandsGoThroughTheTreeInSceneCoordinates) {
    // (120, 60) and (150, 70) lie on the button and (0, 0) misses it, so there are two presses:
    // one from the first tap, one from the down and up pair.
    EXPECT_EQ(run("tap 120 60\ntap 0 0\ndown 150 70\nup 150 70\n"), 0) << answers.str();
    EXPECT_EQ(go_presses, 2);
    // Sliding off before letting go cancels the press.
    EXPECT_EQ(run("down 120 60\nmove 400 300\nup 400 300\n"), 0);
    EXPECT_EQ(go_presses, 2);
    // Each pointer command takes a frame, the miss included: four in the first script and three in
    // the second.
    EXPECT_EQ(tree.frame(), 7u);
}

TEST_F(Runner, AnswersQueriesOnStandardError) {
    const std::string script =
        "set_count coin 120\n"
        "count coin\n"
        "get /root/Manager sound_enabled\n"
        "set Go text \"Go on\"\n"
        "get Go text\n"
        "set Go position [1, 2]\n"
        "get Go position\n"
        "temp tutorial intro\n"
        "call /root/Manager save_game\n"
        "tree Go\n";
    EXPECT_EQ(run(script), 0) << answers.str();
    // Only the queries answer; set_count, set and the call of save_game leave no line. Temporary
    // data that was never stored reads as an empty dictionary.
    EXPECT_EQ(answers.str(),
              "line 2: count coin = 120\n"
              "line 3: get /root/Manager sound_enabled = true\n"
              "line 5: get Go text = \"Go on\"\n"
              "line 7: get Go position = [1,2]\n"
              "line 8: temp tutorial intro = {}\n"
              "line 10: tree Go\n"
              "  Go (Button) visible\n");
    EXPECT_EQ(go().text(), "Go on");
}

TEST_F(Runner, ExpectComparesValuesAndStopsAtTheFirstFailure) {
    data_manager.add_temp_data("tutorial", "intro", Variant::new_dictionary().as_dictionary());
    data_manager.get_temp_data("tutorial", "intro")->set("done", true);
    go().set_text("Go on");
    // Values are compared by what they hold, not by spelling: the count 100 equals 100.0, and bare
    // text equals the same string.
    EXPECT_EQ(run("expect count coin == 100.0\n"
                  "expect get /root/Manager save_slot == \"\"\n"
                  "expect get Go text == Go on\n"
                  "expect get Go disabled == false\n"
                  "expect temp tutorial intro == {\"done\": true}\n"
                  "expect temp tutorial other == {}\n"),
              0)
        << answers.str();

    // A failed expectation returns 1 and ends the script, so set_count does not run and the coins
    // stay at 100.
    EXPECT_EQ(run("expect count coin == 100\n"
                  "expect count coin == 99\n"
                  "set_count coin 5\n"),
              1);
    EXPECT_EQ(answers.str(),
              "line 1: expect count coin == 100 ok\n"
              "line 2: expect failed: count coin = 100, expected 99\n");
    EXPECT_EQ(items.get_item_data("coin")->count(), 100);
}

TEST_F(Runner, ScriptErrorsNameTheirLine) {
    // An unknown item inside an expect is a script error, not a failed comparison, so it gives the
    // same message and exit code as the bare count.
    const struct {
        std::string script;
        std::string answer;
    } cases[] = {
        {"frames 1\njump\n", "line 2: error: unknown command 'jump'\n"},
        {"press Nowhere", "line 1: error: no node at Nowhere\n"},
        {"press /root/Manager", "line 1: error: /root/Manager is a Manager, not a button\n"},
        {"call /root/Manager dance", "line 1: error: Manager has no method dance\n"},
        {"call /root/Manager start_game", "line 1: error: Manager.start_game takes 1 argument(s), not 0\n"},
        {"get Go weight", "line 1: error: Button has no setting weight\n"},
        {"set Go size big", "line 1: error: size: expected [x, y], got \"big\"\n"},
        {"count gold", "line 1: error: unknown item 'gold'\n"},
        {"expect count gold == 1", "line 1: error: unknown item 'gold'\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), HeadlessRunner::kScriptError) << c.script;
        EXPECT_EQ(answers.str(), c.answer) << c.script;
    }
}

TEST_F(Runner, TheRunEndsWhenTheGameQuits) {
    // Quitting ends the run with success, and the unchanged coins show that the line after it was
    // skipped.
    EXPECT_EQ(run("notify pause\nnotify resume\nnotify quit\nset_count coin 1\n"), 0);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"app: paused request", "app: resumed request", "app: quit request"}));
    EXPECT_EQ(answers.str(), "line 3: the game quit\n");
    EXPECT_EQ(items.get_item_data("coin")->count(), 100);
}

TEST_F(Runner, AWaitStopsAtTheFrameWhereTheGameQuits) {
    // The timer quits the game after 1 s, which is frame 60, although wait 10 asks for 600 frames.
    Timer& timer = tree.current_scene()->make_child<Timer>();
    timer.timeout.connect(timer, [this] { tree.quit(); });
    timer.start(1.0);
    EXPECT_EQ(run("wait 10\nset_count coin 1\n"), 0);
    EXPECT_EQ(tree.frame(), 60u);
    EXPECT_EQ(items.get_item_data("coin")->count(), 100);
}

TEST_F(Runner, PlaysASlotAndSavesItOnQuit) {
    // The four saves must show up twice, once before the quit request and once after it, and the
    // slot number 2 ends up in the file name.
    EXPECT_EQ(run("call /root/Manager start_game 2\nwait 31\nnotify quit\n"), 0) << answers.str();
    // The level timers find neither record of the timed effects in this small world.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"ItemData: no item record \"autoregeneracja\"",
                                        "ItemData: no item record \"event_time\"", "ItemData: save", "UseData: save",
                                        "StageData: save", "PlantData: save", "app: quit request", "ItemData: save",
                                        "UseData: save", "StageData: save", "PlantData: save"}));
    EXPECT_TRUE(file_exists("item_data2.save"));
    EXPECT_EQ(tree.current_scene()->name(), "MainScene");
}

}  // namespace
}  // namespace orvik
