/*
 * Plays the mission menu the way a player would, by tapping buttons in a world built afresh for
 * each test, and checks what is visible, what is stored for the giver, the item counts and the
 * log. Small helpers first flatten the menu's nodes into text so that one comparison covers a
 * whole view. Most tests follow the same path: set the item counts, open the menu through a giver,
 * tap through the dialogue into the mission view, then finish or leave. The counts come before the
 * opening because the colour of the finish button depends on them. Where the tests write a stored
 * state themselves, they do so while the menu is closed, and the next opening picks it up.
 */
#include "game/missions/mission_menu.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/label.hpp"
#include "game/state/count_math.hpp"
#include "game/widgets/item_amount_view.hpp"
#include "tests/game/missions/mission_fixture.hpp"

namespace orvik {
namespace {

using testing::MissionMenuTest;
using testing::MissionWorld;

// The parts the player sees, by their paths in the menu, as one text so a failure reads at a
// glance.
std::string shown_parts(const MissionMenu& menu) {
    std::string shown;
    // The result follows the order of this list, not the order of the nodes, so expected strings
    // must name the parts in this order, parted by single spaces.
    for (const char* path : {"TalkFrame", "TalkFrame/Text", "TalkFrame/NextButton", "TalkFrame/BackButton",
                             "TalkFrame/Question", "TalkFrame/RewardPreview", "TalkFrame/YesButton", "MissionFrame",
                             "MissionFrame/ButtonGreen", "MissionFrame/ButtonRed"}) {
        // Visibility is asked through the tree, so a part that is itself switched on but sits in a
        // hidden frame is left out. That is how a switch between the two frames shows up in the
        // text.
        if (MissionWorld::part(menu, path).is_visible_in_tree()) shown += std::string(shown.empty() ? "" : " ") + path;
    }
    return shown;
}

std::string dialogue(const MissionMenu& menu) {
    // This is the text after translation; a key that has no translation comes back as the key
    // itself, which the test of pages without a text relies on.
    return MissionWorld::part<Label>(menu, "TalkFrame/Text").displayed_text();
}

// Each view of a list as its picture, its amounts and where it stands.
std::vector<std::string> views(const MissionMenu& menu, const char* list) {
    std::vector<std::string> shown;
    for (const auto& child : MissionWorld::part(menu, list).children()) {
        // The cast to a reference throws if a child is some other kind of node, so a stray node in
        // the list fails the test instead of being skipped.
        const auto& view = dynamic_cast<const ItemAmountView&>(*child);
        std::string text = view.texture() + " @" + std::to_string(static_cast<int>(view.position().x));
        // A label that the view lacks is passed over, which lets one helper read both lists: a
        // need gives "10 4" from Need and Have, a reward gives "+3" from Count.
        for (const char* label : {"Need", "Have", "Count"}) {
            if (const auto* found = view.get_node_as<Label>(label)) text += " " + found->text();
        }
        // Reward views have no such frame and get no colour word; for a need, a hidden green frame
        // is read as red.
        if (const auto* green = view.get_node_as<CanvasItem>("FrameGreen"))
            text += green->visible() ? " green" : " red";
        shown.push_back(text);
    }
    return shown;
}

TEST_F(MissionMenuTest, ANewGiverOpensOnTheFirstPageAndTalksPageByPageIntoTheMissionView) {
    // The portrait stands in the scene as the giver, on the button the player taps.
    EXPECT_EQ(part<Sprite>(giver("kowal"), "Button/Figure").texture(), "images/ui/star.png");
    MissionMenu& shown = open("kowal");
    ASSERT_TRUE(shown.visible());
    EXPECT_EQ(shown.id(), "kowal");
    EXPECT_EQ(part<Sprite>(shown, "Employer").texture(), "images/ui/star.png");
    EXPECT_EQ(part<Label>(shown, "NameLabel").displayed_text(), "Smith");
    EXPECT_EQ(dialogue(shown), "Hello");
    EXPECT_EQ(shown_parts(shown), "TalkFrame TalkFrame/Text TalkFrame/NextButton");
    EXPECT_EQ(stored("kowal"), "{}");  // opening alone changes nothing

    tap("TalkFrame/NextButton");
    EXPECT_EQ(dialogue(shown), "I need wood");
    // The first move writes the whole state, not just the page that changed.
    EXPECT_EQ(stored("kowal"), R"({"number":1,"page":2,"end":false,"in_mission":false,"done":0})");
    EXPECT_TRUE(part(shown, "TalkFrame/BackButton").visible());
    tap("TalkFrame/BackButton");
    EXPECT_EQ(dialogue(shown), "Hello");
    EXPECT_FALSE(part(shown, "TalkFrame/BackButton").visible());

    tap("TalkFrame/NextButton");
    tap("TalkFrame/NextButton");
    EXPECT_EQ(dialogue(shown), "And stone");
    tap("TalkFrame/NextButton");  // page 4 has no text: the needs come
    // The player holds no wood or stone here, so the red button comes up instead of the green one.
    EXPECT_EQ(shown_parts(shown), "MissionFrame MissionFrame/ButtonRed");
    EXPECT_EQ(part<Label>(shown, "MissionFrame/NeedCaption").displayed_text(), "Bring me");
    // The page stays at 3, the last one with a text, although Next was tapped on it; that is what
    // lets the way back land on "And stone".
    EXPECT_EQ(stored("kowal"), R"({"number":1,"page":3,"end":false,"in_mission":true,"done":0})");

    tap("MissionFrame/InMissionBackButton");  // back to the page the dialogue was left on
    EXPECT_EQ(dialogue(shown), "And stone");
    EXPECT_EQ(stored("kowal"), R"({"number":1,"page":3,"end":false,"in_mission":false,"done":0})");
}

TEST_F(MissionMenuTest, APageWithoutATextShowsItsKeyAndTheDialogueEndsAtTheLastPageWithOne) {
    struct Case {
        const char* giver;
        bool next_opens_mission;
    };
    for (const Case c : {Case{"cichy", true}, Case{"dziwny", false}}) {
        SCOPED_TRACE(c.giver);
        MissionMenu& shown = open(c.giver);
        EXPECT_EQ(dialogue(shown), "mission_" + std::string(c.giver) + "_1_1");
        tap("TalkFrame/NextButton");
        // What counts is whether the following page has a text. The first giver has none for page
        // 2, so Next opens the mission view; the second has one there, so the dialogue goes on
        // even though page 1 showed a bare key.
        EXPECT_EQ(shown.state().in_mission, c.next_opens_mission);
        if (!c.next_opens_mission) {
            EXPECT_EQ(dialogue(shown), "Second");
        }
        tap("CloseButton");
    }
}

TEST_F(MissionMenuTest, TheMissionViewListsNeedsAndTierPricedRewardsInCentredRows) {
    wood.set_count(4);
    stone.set_count(3);
    MissionMenu& shown = open("kowal");
    // Holding 4 of 10 wood is red, while exactly 3 of 3 stone is already green. Two views stand 90
    // apart around zero, hence -45 and 45.
    EXPECT_EQ(views(shown, "MissionFrame/Needs"), (std::vector<std::string>{"images/items/drewno.png @-45 10 4 red",
                                                                            "images/items/kamien.png @45 3 3 green"}));
    // The coins are priced from all the needs together: at 0.3 a piece, 10 wood and 3 stone are
    // worth 3.9, rounded down to 3. The rubins show their fixed count.
    const std::vector<std::string> rewards{"images/items/coin.png @-45 +3", "images/items/rubin.png @45 +25"};
    EXPECT_EQ(views(shown, "MissionFrame/Rewards"), rewards);
    EXPECT_EQ(views(shown, "TalkFrame/RewardPreview"), rewards);

    // Reopening builds the lists anew instead of adding to them.
    tap("CloseButton");
    open("kowal");
    tree.step(1.0 / 60.0);
    EXPECT_EQ(views(shown, "MissionFrame/Rewards"), rewards);
}

TEST_F(MissionMenuTest, AnItemSceneThatBuildsNoViewIsToldOnceAndItsListStaysEmpty) {
    // Set before the first opening, since the lists are built as the menu opens.
    menu().need_item_scene = "scenes/components/backpack_item.json";
    for (int opening = 0; opening < 2; ++opening) {
        MissionMenu& shown = open("kowal");
        EXPECT_TRUE(views(shown, "MissionFrame/Needs").empty());
        // Rewards are still built, so a bad scene for needs empties that one list and no other.
        EXPECT_EQ(views(shown, "MissionFrame/Rewards").size(), 2u);
        tap("CloseButton");
    }
    // Whole lines are compared, so a change in the wording or the node path brings this count to
    // 0. Two openings must still leave one line.
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(),
                         "MissionMenu " + menu().path() +
                             ": \"scenes/components/backpack_item.json\" builds no mission item view"),
              1);
}

TEST_F(MissionMenuTest, FinishingTakesTheNeedsAndPaysOnlyWhenEveryNeedIsHeldAsTheMenuOpened) {
    struct Case {
        int64_t wood_held;
        bool green;
    };
    for (const Case c : {Case{9, false}, Case{10, true}}) {
        SCOPED_TRACE(c.wood_held);
        wood.set_count(c.wood_held);
        stone.set_count(3);
        coin.set_count(0);
        MissionMenu& shown = open("kowal");
        // In the second round the menu reopens in the mission view it was closed in, so no Next is
        // tapped there.
        talk_to_the_end();
        EXPECT_EQ(part(shown, "MissionFrame/ButtonGreen").visible(), c.green);
        EXPECT_EQ(part(shown, "MissionFrame/ButtonRed").visible(), !c.green);

        tap_when_settled(c.green ? "MissionFrame/ButtonGreen" : "MissionFrame/ButtonRed");
        // The green button closes the menu once the goods have changed hands; the red one leaves
        // it open with every count as it was, so that round is closed by the Later button.
        EXPECT_EQ(shown.visible(), !c.green);
        EXPECT_EQ(wood.count(), c.green ? 0 : c.wood_held);
        EXPECT_EQ(stone.count(), c.green ? 0 : 3);
        EXPECT_EQ(coin.count(), c.green ? 3 : 0);
        EXPECT_EQ(rubin.count(), c.green ? 25 : 0);
        if (!c.green) tap("MissionFrame/LaterButton");
    }
    EXPECT_EQ(sounds.played, std::vector<std::string>{"sounds/chime.ogg"}) << "only the hand-over sounds";
    // Finishing moves on to mission 2 and puts the dialogue back to its first page, out of the
    // mission view, with one more mission done.
    EXPECT_EQ(stored("kowal"), R"({"number":2,"page":1,"end":false,"in_mission":false,"done":1})");
    EXPECT_EQ(dialogue(open("kowal")), "Once more");
}

TEST_F(MissionMenuTest, TheNeedsAreCountedAgainAtTheFinishSoNoCountGoesBelowZero) {
    wood.set_count(10);
    stone.set_count(3);
    MissionMenu& shown = open("kowal");
    talk_to_the_end();
    ASSERT_TRUE(shown.can_finish());
    wood.set_count(5);  // spent elsewhere while the menu stayed open
    // The button is still the green one from the opening, so the finish itself has to refuse.
    // Without a second count the wood would go from 5 to -5.
    tap_when_settled("MissionFrame/ButtonGreen");
    EXPECT_TRUE(shown.visible());
    EXPECT_EQ(wood.count(), 5);
    EXPECT_EQ(coin.count(), 0);
    EXPECT_EQ(shown.state().number, 1);
}

TEST_F(MissionMenuTest, TheEndOfAChainHidesTheGiverAndTellsTheDirectorsAtEveryEntry) {
    // The same counts serve both rounds: mission 2 needs a single stone, and the spare wood does
    // no harm.
    for (int mission = 1; mission <= 2; ++mission) {
        wood.set_count(10);
        stone.set_count(3);
        open("kowal");
        talk_to_the_end();
        tap_when_settled("MissionFrame/ButtonGreen");
    }
    // The number is one past the chain's two missions, and that is how a finished chain is stored.
    EXPECT_EQ(stored("kowal"), R"({"number":3,"page":1,"end":false,"in_mission":false,"done":2})");
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(part(giver("kowal"), "Button").visible());
        EXPECT_FALSE(part(giver("kowal"), "Button/Figure").is_visible_in_tree());
        EXPECT_FALSE(part(*play, "Gate").visible());
        EXPECT_TRUE(part(*play, "NextGiver").visible());
        // Each entry builds a new counting director that starts at zero, so 1 means told once per
        // scene: in the first pass by the finish itself, in the second by entering with the chain
        // already done.
        EXPECT_EQ(counting().told, 1);
        leave_scene();
        enter_scene();
    }
    // The menu cannot be made to offer a mission past the end.
    EXPECT_FALSE(menu().show_menu("kowal", "", &giver("kowal")));
    EXPECT_EQ(log.lines().back(),
              "MissionMenu /root/Play/MissionMenu: mission giver \"kowal\" has no mission 3 to offer");
}

TEST_F(MissionMenuTest, ARepeatingGiverOffersItsFirstMissionAgain) {
    wood.set_count(2);
    open("rybak");
    tap("TalkFrame/NextButton");
    tap_when_settled("MissionFrame/ButtonGreen");
    EXPECT_EQ(coin.count(), 1);
    // The number returns to 1 while the done count still grows, so a repeating chain never reaches
    // its end and no director is told.
    EXPECT_EQ(stored("rybak"), R"({"number":1,"page":1,"end":false,"in_mission":false,"done":1})");
    EXPECT_TRUE(part(giver("rybak"), "Button").visible());
    EXPECT_EQ(counting().told, 0);
    EXPECT_EQ(dialogue(open("rybak")), "Fish?");
}

TEST_F(MissionMenuTest, ReopeningShowsTheViewItWasClosedIn) {
    open("kowal");
    talk_to_the_end();
    tap("MissionFrame/LaterButton");
    EXPECT_FALSE(menu().visible());
    EXPECT_EQ(shown_parts(open("kowal")), "MissionFrame MissionFrame/ButtonRed");
    tap("CloseButton");

    // A stored closing question shows with the rewards and leaves through Yes.
    auto question = std::make_shared<Dictionary>();
    // The number, the done count and the mission flag are left out and read as their defaults, as
    // the state stored after Yes shows.
    question->set("page", 2);
    question->set("end", true);
    data_manager.add_temp_data(MissionState::temp_type, "kowal", question);
    MissionMenu& shown = open("kowal");
    EXPECT_EQ(shown_parts(shown), "TalkFrame TalkFrame/Question TalkFrame/RewardPreview TalkFrame/YesButton");
    EXPECT_EQ(part<Label>(shown, "TalkFrame/Question").displayed_text(), "Ready?");
    tap("TalkFrame/YesButton");
    // Yes opens the mission view but leaves the page and the end flag as they were.
    EXPECT_EQ(stored("kowal"), R"({"number":1,"page":2,"end":true,"in_mission":true,"done":0})");
    tap("MissionFrame/InMissionBackButton");
    EXPECT_EQ(dialogue(shown), "I need wood");
}

TEST_F(MissionMenuTest, WhereThePlayerStandsSurvivesARestart) {
    // Holds the save file between the two worlds, as the first is destroyed at the end of its
    // block.
    testing::GameWorld saved;
    {
        MissionWorld first;
        first.stages.first_start();
        first.open("kowal");
        first.tap("TalkFrame/NextButton");
        first.tap("TalkFrame/NextButton");
        first.stages.save_game();
        saved.write_file("dane_etapy.save", first.read_file("dane_etapy.save"));
    }
    MissionWorld second;
    // The file must be in place before the start that follows. The second scene was already
    // entered in the constructor, so the menu has to take the state at its opening, not when the
    // scene comes in.
    second.write_file("dane_etapy.save", saved.read_file("dane_etapy.save"));
    second.stages.first_start();
    EXPECT_EQ(dialogue(second.open("kowal")), "And stone");
    second.tap("TalkFrame/NextButton");
    EXPECT_TRUE(second.menu().state().in_mission);
}

TEST_F(MissionMenuTest, ADamagedStoredStateIsToldAndTakenAsTheStart) {
    struct Case {
        const char* key;
        Variant value;
    };
    // A wrong type, a number below the first mission, a negative page and an integer where a flag
    // belongs. Each state holds one damaged key, so the rest are defaults and the whole state must
    // equal a fresh one.
    const Case cases[] = {
        {"number", Variant("two")}, {"number", Variant(0)}, {"page", Variant(-3.0)}, {"end", Variant(1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto damaged = std::make_shared<Dictionary>();
        damaged->set(c.key, c.value);
        data_manager.add_temp_data(MissionState::temp_type, "kowal", damaged);
        EXPECT_EQ(dialogue(open("kowal")), "Hello");
        EXPECT_EQ(menu().state(), MissionState{});
        EXPECT_EQ(log.lines().back(), "MissionMenu /root/Play/MissionMenu: the stored \"" + std::string(c.key) +
                                          "\" of mission \"kowal\" is " + c.value.to_text() + "; taken as its default");
        tap("CloseButton");
    }
}

// A stored number past any real one (the largest 64-bit count, or a real that far) is held at
// the limit of counts, so that the next page or finish neither overflows nor saves a wrapped count.
TEST_F(MissionMenuTest, OutsizedStoredNumbersAreHeldWithinTheRangeOfCounts) {
    for (const Variant& outsized : {Variant(int64_t{9223372036854775807}), Variant(1e308)}) {
        SCOPED_TRACE(outsized.to_text());
        // Pairs each stored key with its member, so that every one is tried alone and a failure
        // names the key.
        const std::pair<const char*, int64_t MissionState::*> keys[] = {
            {"number", &MissionState::number}, {"page", &MissionState::page}, {"done", &MissionState::done}};
        for (const auto& [key, member] : keys) {
            auto stored_state = std::make_shared<Dictionary>();
            stored_state->set(key, outsized);
            data_manager.add_temp_data(MissionState::temp_type, "kowal", stored_state);
            EXPECT_EQ(MissionState::read(menu(), "kowal").*member, count_math::limit) << key;
        }

        // The number is left out on purpose: it then reads as mission 1, which exists and can be
        // finished.
        auto stored_state = std::make_shared<Dictionary>();
        stored_state->set("page", outsized);
        stored_state->set("done", outsized);
        data_manager.add_temp_data(MissionState::temp_type, "kowal", stored_state);
        wood.set_count(10);
        stone.set_count(3);
        open("kowal");
        tap("TalkFrame/NextButton");  // no page past the limit has a text: the mission view opens
        ASSERT_TRUE(menu().state().in_mission);
        step_seconds(1.0);  // past the guard of the button that came up where Next was tapped
        tap("MissionFrame/ButtonGreen");
        // The done count was already at the limit, so one more finish leaves it there; the page
        // starts over at 1 for mission 2.
        EXPECT_EQ(stored("kowal"), R"({"number":2,"page":1,"end":false,"in_mission":false,"done":1000000000000000})");
        data_manager.add_temp_data(MissionState::temp_type, "kowal", std::make_shared<Dictionary>());
    }
}

}  // namespace
}  // namespace orvik
