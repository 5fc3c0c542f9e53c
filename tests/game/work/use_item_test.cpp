/*
 * Checks a UseItem action as it stands in a scene: what it shows, when its bar can be pressed and
 * what a finished run does to the item records. place() builds the action from the component
 * scene, lets the test alter it, adds it to the tree and runs a frame; run() then presses the bar
 * through one run. The tests write to shared records and read results from those records, the
 * child nodes, the completion signal and the log. Where a record changes under a placed action, a
 * frame, a run or a new inicjalizuj() call comes before the checks.
 */
#include "game/work/use_item.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/work/button_bar.hpp"
#include "game/work/need_color.hpp"
#include "game/work/stage_completion.hpp"
#include "tests/game/work/actions_fixture.hpp"

namespace orvik {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A construction stage that counts its completions.
class TestStage : public Node2D, public CompletableStage {
public:
    TestStage() : Node2D("Stage") {}
    void budowanie_ukonczone() override { ++completed; }
    int completed = 0;
};

// A stage sequencer that counts how often it was advanced.
class TestSequencer : public Node, public StageSequencer {
public:
    // The node name matters: the path "../../Sequencer" used by the stage test finds this node by
    // it.
    TestSequencer() : Node("Sequencer") {}
    void nastepny_etap() override { ++advanced; }
    int advanced = 0;
};

// A use-item action from the game's component scene, chopping wood with an axe by default:
// the axe keeps 10 uses per piece.
class UseItemTest : public testing::ActionsFixture {
protected:
    // The three members are references to the records add_item made, so a value a test writes
    // through them is the one the action works on. Only the axe is owned at the start.
    UseItemTest() : axe(add_item("siekiera", 1)), wood(add_item("drewno", 0)), stone(add_item("kamien", 0)) {
        axe.type = ItemData::ITEM_TYPE::tools;
        axe.max_durability = 10;
        axe.durability = 10;
        axe.texture = "images/items/siekiera.png";
        wood.texture = "images/items/drewno.png";
    }

    // Placed under `parent` (the root when none) after `configure` set it up; one frame runs.
    UseItem& place(const std::function<void(UseItem&)>& configure = {}, Node* parent = nullptr) {
        auto node = instance<UseItem>("scenes/components/use_item.json");
        // These defaults come before configure so that a test can override them, and both come
        // before add_child: by the end of the frame below, an action that initialises itself has
        // already read its settings.
        node->use_id = "siekiera";
        node->get_id = "drewno";
        node->received_count = 1;
        if (configure) configure(*node);
        UseItem& action = (parent ? *parent : tree.root()).add_child(std::move(node));
        // One counter serves the whole test, so with several actions placed it holds the sum of
        // their completions.
        action.ukonczone.connect([this] { ++completions; });
        step_seconds(kFrame);
        return action;
    }
    // One whole run of the bar at auto-click level 0, then the frame that follows and the
    // end of the press block.
    void run(UseItem& action) {
        // A run takes two presses more than max_progress: four for a length of 2, and still two
        // for a length of 0. On a disabled bar the presses change nothing, so a test can also call
        // run() to show that a blocked run costs nothing.
        for (int i = 0; i < action.max_progress + 2; ++i) action.active_bar()->_on_Button_pressed();
        step_seconds(0.2);
    }
    static std::string text(const UseItem& action, const std::string& path) { return part<Label>(action, path).text(); }

    ItemData& axe;
    ItemData& wood;
    ItemData& stone;
    int completions = 0;
};

TEST_F(UseItemTest, ATickedRunUsesTheToolAndGivesTheWood) {
    UseItem& action = place([](UseItem& a) { a.max_progress = 2; });
    ASSERT_TRUE(action.zainicjalizowane());
    EXPECT_EQ(part<Sprite>(action, "Use/Image").texture(), "images/items/siekiera.png");
    EXPECT_EQ(part<Sprite>(action, "Get/Image").texture(), "images/items/drewno.png");
    EXPECT_EQ(text(action, "Get/Label"), "+ 1");
    EXPECT_EQ(text(action, "Use/Label"), "1");
    EXPECT_TRUE(part(action, "Use/DurabilityBar").visible());

    // A length of 2 costs 1.5 x 2 = 3 energy, so 100 becomes 97. The axe goes from 10 uses to 9,
    // which scales the fill to 9 / 10.
    run(action);
    EXPECT_EQ(axe.durability, 9);
    EXPECT_EQ(axe.count(), 1);
    EXPECT_EQ(wood.count(), 1);
    EXPECT_EQ(energy.count(), 97);
    EXPECT_EQ(tool_points.count(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(part<Sprite>(action, "Use/DurabilityBar/Fill").scale().x, 0.9, 1e-9);
}

TEST_F(UseItemTest, ToolsWearOnePointPerFinishAndTheNextPieceStartsFresh) {
    struct Case {
        const char* name;
        int64_t max_durability, durability, count, upgrade_level;
        int use_count;
        int64_t count_after, durability_after;
        bool enabled_after;
    };
    // In the first row the only use left goes, which takes one of the two pieces, and the next
    // piece starts with 10. With no next piece the durability stays at 0 and the bar closes. An
    // upgrade level of 1 adds a fifth: 7 x 1.2 = 8.4, cut to 8 whole uses.
    const Case cases[] = {
        {"last point of one of two pieces", 10, 1, 2, 0, 1, 1, 10, true},
        {"last point of the last piece", 10, 1, 1, 0, 1, 0, 0, false},
        {"refill with the upgrade bonus, 8.4 truncated", 7, 1, 2, 1, 1, 1, 8, true},
        {"use_count does not apply to tools", 10, 5, 1, 0, 3, 1, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        upgrade.set_count(c.upgrade_level);
        axe.max_durability = c.max_durability;
        axe.durability = c.durability;
        axe.set_count(c.count);
        // The records outlive the action of each case, so points left from the case before would
        // add up here.
        tool_points.set_count(0);
        UseItem& action = place([&](UseItem& a) { a.use_count = c.use_count; });
        run(action);
        EXPECT_EQ(axe.count(), c.count_after);
        EXPECT_EQ(axe.durability, c.durability_after);
        EXPECT_EQ(tool_points.count(), 1);
        EXPECT_EQ(action.active_bar()->enable(), c.enabled_after);
        EXPECT_EQ(part(*action.active_bar(), "ButtonRed").visible(), !c.enabled_after);
        action.queue_free();
        // The frame lets the queued removal happen, so the next case does not share the tree with
        // this action.
        step_seconds(kFrame);
    }
}

TEST_F(UseItemTest, AFreshPieceOfAnUpgradedToolShowsAGreenBarOfEightOutOfEightPointFour) {
    upgrade.set_count(1);
    axe.max_durability = 7;
    // An owned piece with no uses left counts as spent, so initialising refills it to 7 x 1.2 =
    // 8.4, cut to 8.
    axe.durability = 0;
    UseItem& action = place();
    EXPECT_EQ(axe.durability, 8);
    const Sprite& fill = part<Sprite>(action, "Use/DurabilityBar/Fill");
    EXPECT_TRUE(fill.visible());
    // The bar divides by the uncut 8.4, so even a fresh piece falls just short of full: 8 / 8.4 is
    // about 0.952. The x position runs from -320 for an empty bar to 0 for a full one and is about
    // -15.2 here; scale and position have to change together.
    EXPECT_NEAR(fill.scale().x, 8.0 / 8.4, 1e-9);
    EXPECT_NEAR(fill.position().x, -320.0 + 320.0 * 8.0 / 8.4, 1e-9);
    EXPECT_EQ(fill.modulate(), Helper::full_color);
}

TEST_F(UseItemTest, AToolThePlayerDoesNotOwnIsNotRefilledWhenTheActionInitialises) {
    axe.set_count(0);
    axe.durability = 0;
    UseItem& action = place();
    EXPECT_EQ(axe.durability, 0);
    EXPECT_FALSE(part<Sprite>(action, "Use/DurabilityBar/Fill").visible());
    EXPECT_FALSE(action.active_bar()->enable());

    axe.set_count(1);  // bought since
    // The refill is part of inicjalizuj(), which may be called again on the same action. With one
    // piece now owned, the second call turns 0 uses into 10.
    action.inicjalizuj();
    EXPECT_EQ(axe.durability, 10);
}

TEST_F(UseItemTest, InitialisingClampsADurabilityAboveTheMaximum) {
    axe.durability = 25;
    place();
    EXPECT_EQ(axe.durability, 10);
}

TEST_F(UseItemTest, TheUsedLabelShowsTheCountAndWhatARunNeeds) {
    struct Case {
        const char* name;
        bool tool;
        int64_t count;
        int use_count;
        bool hide_inventory_count;
        const char* shown;
        bool available;
    };
    // The cap at 99 is for display alone: 99 is shown as it is, 100 as "99+", and 150 owned still
    // covers a need of 3. A tool shows only its count, a material its count and its need. With the
    // count hidden just the need remains, while the 7 pieces owned still decide whether the bar is
    // open.
    const Case cases[] = {
        {"tool, 99 owned", true, 99, 1, false, "99", true},
        {"tool, 100 owned", true, 100, 1, false, "99+", true},
        {"material, enough", false, 7, 3, false, "7 / 3", true},
        {"material, too few", false, 2, 3, false, "2 / 3", false},
        {"material, 150 owned", false, 150, 3, false, "99+ / 3", true},
        {"count hidden", false, 7, 3, true, "3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        axe.set_count(c.count);
        stone.set_count(c.count);
        UseItem& action = place([&](UseItem& a) {
            a.use_id = c.tool ? "siekiera" : "kamien";
            a.use_count = c.use_count;
            a.hide_inventory_count = c.hide_inventory_count;
        });
        EXPECT_EQ(text(action, "Use/Label"), c.shown);
        EXPECT_EQ(part(action, "Use/DurabilityBar").visible(), c.tool);
        EXPECT_EQ(action.active_bar()->enable(), c.available);
        action.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(UseItemTest, AMaterialIsTakenByUseCount) {
    stone.set_count(5);
    UseItem& action = place([](UseItem& a) {
        a.use_id = "kamien";
        a.use_count = 3;
    });
    // The run takes 3 of the 5 stones. The 2 left are below the need of 3, so the same action
    // closes its own bar.
    run(action);
    EXPECT_EQ(stone.count(), 2);
    EXPECT_EQ(tool_points.count(), 0);  // only tools earn tool points
    EXPECT_EQ(text(action, "Use/Label"), "2 / 3");
    EXPECT_FALSE(action.active_bar()->enable());
}

TEST_F(UseItemTest, EnergyNeedsTwiceTheLengthAndTakesOneAndAHalfTimesItTruncated) {
    struct Case {
        int64_t energy;
        int max_progress;
        bool enough;
        int64_t energy_after;
    };
    // What a run needs and what it takes are two different amounts. A length of 3 needs 2 x 3 = 6,
    // so 5 energy is refused and stays 5. The cost of 4.5 is subtracted first and the fraction is
    // then dropped from the remainder: 6 leaves 1.5 and so 1, 100 leaves 95.5 and so 95. A length
    // of 0 needs and takes nothing, so it runs even without energy.
    for (const Case& c : {Case{5, 3, false, 5}, Case{6, 3, true, 1}, Case{100, 3, true, 95}, Case{0, 0, true, 0}}) {
        SCOPED_TRACE("energy " + std::to_string(c.energy) + ", max_progress " + std::to_string(c.max_progress));
        energy.set_count(c.energy);
        wood.set_count(0);
        UseItem& action = place([&](UseItem& a) { a.max_progress = c.max_progress; });
        EXPECT_EQ(part(action, "Use/Energy").visible(), !c.enough);
        EXPECT_EQ(action.active_bar()->enable(), c.enough);
        run(action);
        EXPECT_EQ(energy.count(), c.energy_after);
        EXPECT_EQ(wood.count(), c.enough ? 1 : 0);
        action.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(UseItemTest, EnoughEnergyShowsOnTheNextFrame) {
    energy.set_count(5);
    UseItem& action = place([](UseItem& a) { a.max_progress = 3; });
    ASSERT_TRUE(part(action, "Use/Energy").visible());
    // The card says what a run takes (1.5 x 3, rounded up), red while a run cannot start.
    const auto& cost = part<Label>(action, "EnergyCost/Label");
    EXPECT_EQ(cost.displayed_text(), "5");
    EXPECT_EQ(cost.font_color(), short_color);
    // Nothing tells the action about the new energy; it notices by itself during the next frame.
    energy.set_count(6);
    step_seconds(kFrame);
    EXPECT_FALSE(part(action, "Use/Energy").visible());
    EXPECT_TRUE(action.active_bar()->enable());
    EXPECT_EQ(cost.font_color(), enough_color);
    // Rounding the shown cost of 4.5 up to 5 matches cutting the remainder down: 6 - 4.5 = 1.5
    // becomes 1, which is 5 less than before.
    run(action);
    EXPECT_EQ(energy.count(), 1) << "the cost shown is the cost taken";
}

TEST_F(UseItemTest, ARunOfNoLengthShowsNoEnergyCost) {
    UseItem& action = place([](UseItem& a) { a.max_progress = 0; });
    EXPECT_FALSE(part(action, "EnergyCost").visible());
}

TEST_F(UseItemTest, ABlockedRunSaysWhyUnderTheBar) {
    struct Case {
        const char* name;
        bool tool;  // the axe, or stone as a material
        int64_t count, durability, energy;
        const char* reason;  // empty: the line is hidden
    };
    // The energy text names the 2 x 3 = 6 a run needs to start, not the 5 it takes. The material
    // text names the shortfall, 3 - 1 = 2, with a no-break space before the multiplication sign.
    // Both tool rows have a count of 0, and the durability tells them apart: 10 uses untouched
    // means never owned, 0 means worn out.
    const Case cases[] = {
        {"ready", false, 3, 0, 100, ""},
        {"energy short: what a run needs", false, 3, 0, 5, "Needs 6 energy"},
        {"a material short by two, named", false, 1, 0, 100, "Missing: Stone\u00A0\u00D72"},
        {"a tool never owned", true, 0, 10, 100, "No tool"},
        {"the last axe worn out", true, 0, 0, 100, "Tool worn out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemData& used = c.tool ? axe : stone;
        used.set_count(c.count);
        used.durability = c.durability;
        energy.set_count(c.energy);
        UseItem& action = place([&](UseItem& a) {
            a.max_progress = 3;
            a.use_id = used.id();
            a.use_count = 3;
        });
        const auto& reason = part<Label>(action, "Reason");
        EXPECT_EQ(reason.visible(), *c.reason != '\0');
        if (reason.visible()) {
            EXPECT_EQ(reason.displayed_text(), c.reason);
            EXPECT_EQ(reason.position(), action.reason_position) << "one line stands where the designer put it";
        }
        action.queue_free();
        step_seconds(kFrame);
    }
}

TEST_F(UseItemTest, TheReasonClearsWhenTheRunCanStartAndFollowsTheLanguage) {
    energy.set_count(5);
    UseItem& action = place([](UseItem& a) { a.max_progress = 3; });
    const auto& reason = part<Label>(action, "Reason");
    ASSERT_TRUE(reason.visible());
    // The line is already on screen when the language changes, and its text must follow within a
    // frame without a new inicjalizuj() call.
    translation.set_locale("pl");
    step_seconds(kFrame);
    EXPECT_EQ(reason.displayed_text(), "Potrzeba 6 energii");
    energy.set_count(6);
    step_seconds(kFrame);
    EXPECT_FALSE(reason.visible());
    // An owner that turns the work off gives its own reason; the line does not guess one.
    energy.set_count(0);
    // Both obstacles hold at once here: 0 energy is below the 6 needed, and the owner has switched
    // the action off. The owner's refusal wins, so the energy line stays hidden.
    action.set_enable(false);
    step_seconds(kFrame);
    EXPECT_FALSE(reason.visible());
}

TEST_F(UseItemTest, TheReceivedAmountGrowsWithTheToolLevelWhenAsked) {
    upgrade.set_count(2);
    UseItem& action = place([](UseItem& a) {
        a.received_count = 2;
        a.otrz_z_poziom_narzedzi = true;
        a.fb_event = "chop_wood";
    });
    // The level multiplies the base amount: 2 x (1 + 2) = 6, and the label agrees with what the
    // run gives. The flag belongs to the single action, so the plain one below shows 2 at the same
    // level.
    EXPECT_EQ(text(action, "Get/Label"), "+ 6");
    run(action);
    EXPECT_EQ(wood.count(), 6);
    EXPECT_TRUE(log.contains("send event: chop_wood"));

    UseItem& plain = place([](UseItem& a) { a.received_count = 2; });
    EXPECT_EQ(text(plain, "Get/Label"), "+ 2");
}

TEST_F(UseItemTest, AReceivedItemAtItsMaximumStaysThere) {
    wood.max_count = 10;
    wood.set_count(10);
    UseItem& action = place([](UseItem& a) { a.received_count = 3; });
    // Three more would make 13, but max_count holds the record at 10.
    run(action);
    EXPECT_EQ(wood.count(), 10);
}

TEST_F(UseItemTest, CompletionIsAnnouncedAfterTheCountsAndBeforeTheAnalyticsEvent) {
    UseItem& action = place([](UseItem& a) { a.fb_event = "chop_wood"; });
    std::vector<std::string> seen;
    // The listener writes down both values at the moment of the signal: the wood is already
    // counted, and no event has been sent yet. Listeners can therefore read the new counts, and
    // moving the signal ahead of the counts would break them.
    action.ukonczone.connect([&] {
        seen.push_back("wood " + std::to_string(wood.count()) + ", events " + std::to_string(design_events().size()));
    });
    run(action);
    EXPECT_EQ(seen, std::vector<std::string>{"wood 1, events 0"});
    EXPECT_EQ(design_events(), std::vector<std::string>{"chop_wood"});
}

TEST_F(UseItemTest, TheAnalyticsEventHasTheConfiguredTypeAndNoneWithoutAnId) {
    UseItem& crafting = place([](UseItem& a) {
        a.event_type = EventType::craft;
        a.fb_event = "drewno";
    });
    run(crafting);
    // A craft event does not send its id as it stands. The run raises a stored lifetime counter to
    // 1, and that number ends the name of the event sent.
    EXPECT_EQ(data_manager.get_temp_data("event_lifetime", "craft_life")->get("count").as_int(), 1);
    EXPECT_EQ(design_events(), std::vector<std::string>{"life_craft_1"});

    // The log still holds the event of the first run and must be emptied before its absence can be
    // checked. The completion count of 2 shows that the silent run did finish.
    log.clear();
    UseItem& silent = place();
    run(silent);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(log.contains("send event:"));
}

TEST_F(UseItemTest, AFinishCompletesTheParentStageAndAdvancesTheSequencer) {
    Node2D& building = tree.root().make_child<Node2D>("Building");
    auto& sequencer = building.make_child<TestSequencer>();
    auto& stage = building.make_child<TestStage>();
    UseItem& completing = place(
        [](UseItem& a) {
            a.ukoncz_etap = true;
            // The path starts at the action: the first step up is the stage, the second is
            // Building, where the sequencer is a child.
            a.set_manager_etapow("../../Sequencer");
        },
        &stage);
    run(completing);
    EXPECT_EQ(stage.completed, 1);
    EXPECT_EQ(sequencer.advanced, 1);

    // With ukoncz_etap left alone the stage keeps its count of 1 while the sequencer moves on to
    // 2, so the two settings work independently.
    UseItem& only_sequencer = place([](UseItem& a) { a.set_manager_etapow("../../Sequencer"); }, &stage);
    run(only_sequencer);
    EXPECT_EQ(stage.completed, 1);
    EXPECT_EQ(sequencer.advanced, 2);

    // Neither a plain parent nor a path to no node is anything to complete.
    UseItem& elsewhere = place(
        [](UseItem& a) {
            a.ukoncz_etap = true;
            a.set_manager_etapow("../NoSuchNode");
        },
        &building);
    // A path that leads nowhere is logged and does not stop the run: completions still rises to 3,
    // while the stage and the sequencer keep their counts.
    EXPECT_TRUE(log.contains("UseItem /root/Building/UseItem: manager_etapow: no node at \"../NoSuchNode\""));
    run(elsewhere);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(stage.completed, 1);
    EXPECT_EQ(sequencer.advanced, 2);
}

TEST_F(UseItemTest, AMissingRecordLeavesTheActionUninitialised) {
    UseItem& action = place([](UseItem& a) { a.get_id = "no_such_item"; });
    EXPECT_FALSE(action.zainicjalizowane());
    EXPECT_TRUE(log.contains("UseItem /root/UseItem: no item record \"no_such_item\""));
    EXPECT_EQ(text(action, "Get/Label"), "");
    EXPECT_EQ(text(action, "Use/Label"), "");

    // Calling the finish handler directly goes past the bar and shows that the handler itself does
    // nothing while the action is uninitialised.
    action._on_ActionBar_finish();
    EXPECT_EQ(axe.durability, 10);
    EXPECT_EQ(energy.count(), 100);
    EXPECT_EQ(completions, 0);
}

TEST_F(UseItemTest, AnOwnerConfiguresTheActionAndThenInitialisesIt) {
    UseItem& action = place([](UseItem& a) { a.inicjalizuj_automatycznie = false; });
    EXPECT_FALSE(action.zainicjalizowane());

    // A frame has already passed, but with inicjalizuj_automatycznie off the settings are still
    // open to change. inicjalizuj() has to come after them, since it is the call that puts them
    // into effect.
    action.force_stop();
    action.use_id = "kamien";
    action.use_count = 2;
    action.max_progress = 4;
    action.ukryj_ilosc_otrzymania = true;
    stone.set_count(4);
    action.inicjalizuj();
    step_seconds(kFrame);

    ASSERT_TRUE(action.zainicjalizowane());
    // A length of 4 selects the short button bar, and the long action bar is hidden so that only
    // one shows.
    EXPECT_EQ(action.active_bar(), &part<ButtonBar>(action, "ButtonBarShort"));
    EXPECT_EQ(action.active_bar()->max_time, 4);
    EXPECT_EQ(action.active_bar()->text(), "Użyj");
    EXPECT_TRUE(action.active_bar()->visible());
    EXPECT_FALSE(part(action, "ActionBarLong").visible());
    EXPECT_FALSE(part(action, "Get").visible());
    EXPECT_EQ(part<Node2D>(action, "Use").position().x, 0.0);
    EXPECT_EQ(part<Node2D>(action, "EnergyCost").position(), part<Node2D>(action, "Get").position())
        << "the cost steps aside from the used item, which now stands in the middle";
    EXPECT_FALSE(part(action, "Use/DurabilityBar").visible());

    // The run takes 2 of the 4 stones and 1.5 x 4 = 6 energy.
    run(action);
    EXPECT_EQ(stone.count(), 2);
    EXPECT_EQ(energy.count(), 94);
}

TEST_F(UseItemTest, HidingTheReceivedIconLasts) {
    UseItem& action = place([](UseItem& a) { a.ukryj_ikone_otrzymania = true; });
    // A full second of updates passes, because a later frame could otherwise bring the icon back.
    step_seconds(1.0);
    EXPECT_FALSE(part(action, "Get").visible());
    EXPECT_TRUE(part(action, "ActionBarLong").visible());
}

TEST_F(UseItemTest, TheOwnersPermissionGoesToTheBarAtOnce) {
    UseItem& action = place();
    // Tool and energy would allow a run, so only the owner's refusal keeps the bar closed. The
    // first check comes before any frame passes; the second shows that the action's own update
    // does not open the bar again.
    action.set_enable(false);
    EXPECT_FALSE(action.active_bar()->enable());
    step_seconds(kFrame);
    EXPECT_FALSE(action.active_bar()->enable());
    action.set_enable(true);
    step_seconds(kFrame);
    EXPECT_TRUE(action.active_bar()->enable());
}

TEST_F(UseItemTest, ThePlayerTapsTheWorkThrough) {
    UseItem& action = place([](UseItem& a) { a.max_progress = 1; });
    const auto& button = part<BaseButton>(*action.active_bar(), "Button");
    // Three taps are the same max_progress + 2 that run() uses, but they go through the button as
    // input, with a frame after each, instead of calling the handler.
    for (int i = 0; i < 3; ++i) {
        tap(button);
        step_seconds(kFrame);
    }
    EXPECT_EQ(wood.count(), 1);
    EXPECT_EQ(axe.durability, 9);
}

}  // namespace
}  // namespace orvik
