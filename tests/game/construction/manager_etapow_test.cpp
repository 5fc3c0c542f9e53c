#include "game/construction/manager_etapow.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/game/construction/construction_fixture.hpp"

namespace orvik {
namespace {

using testing::Building;
using testing::BuildingPlan;

class StageSequencerTest : public testing::ConstructionFixture {
protected:
    // Stages up to the index stand built, the one at the index is current with its action shown,
    // the ones after it are hidden.
    static void expect_at(const Building& building, int64_t index) {
        EXPECT_EQ(building.sequencer->aktualny_etap(), index);
        for (size_t i = 0; i < building.stages.size(); ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            const auto stage = static_cast<int64_t>(i);
            EXPECT_EQ(building.stages[i]->visible(), stage <= index);
            EXPECT_EQ(building.stages[i]->is_current(), stage == index);
            EXPECT_EQ(building.actions[i]->visible(), stage == index);
        }
    }

    // What completes the current stage; with none current, what a use-item action's
    // `manager_etapow` does.
    static void complete(const Building& building) {
        const int64_t index = building.sequencer->aktualny_etap();
        if (index < static_cast<int64_t>(building.stages.size())) {
            building.stages[static_cast<size_t>(index)]->budowanie_ukonczone();
        } else {
            building.sequencer->nastepny_etap();
        }
    }
};

TEST_F(StageSequencerTest, ThreeStagesWithAndWithoutLooping) {
    struct Case {
        bool petla;
        std::vector<int64_t> indices;
        std::vector<std::string> events;
        std::vector<bool> last_lists_applied;
    };
    const Case cases[] = {
        {false, {1, 2, 3, 3}, {"dom_1", "dom_2", "dom_3", "dom_4"}, {false, true, true, true}},
        {true, {1, 2, 0, 1}, {"dom_1", "dom_2", "dom_3", "dom_1"}, {false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.petla ? "looping" : "not looping");
        const Building building = build({.petla = c.petla});
        expect_at(building, 0);
        EXPECT_EQ(building.sequencer->liczba_etapow(), 3);
        EXPECT_TRUE(stages.get_data("dom").is_null());  // entry stores nothing of its own
        for (size_t step = 0; step < c.indices.size(); ++step) {
            SCOPED_TRACE("advance " + std::to_string(step + 1));
            building.shown_on_last->hide();
            building.hidden_on_last->show();
            complete(building);
            expect_at(building, c.indices[step]);
            EXPECT_EQ(building.shown_on_last->visible(), c.last_lists_applied[step]);
            EXPECT_EQ(building.hidden_on_last->visible(), !c.last_lists_applied[step]);
            EXPECT_EQ(stored("dom"), R"({"aktualny_etap":)" + std::to_string(c.indices[step]) + "}");
        }
        EXPECT_EQ(stage_events(), c.events);
        demolish(building);
    }
}

TEST_F(StageSequencerTest, FlaggedStagesArePassedInOneChain) {
    // A flagged first stage is passed as the building enters play.
    const Building first = build({.flagged = {0}});
    expect_at(first, 1);
    EXPECT_EQ(stage_events(), std::vector<std::string>{"dom_1"});
    EXPECT_EQ(stored("dom"), R"({"aktualny_etap":1})");
    demolish(first);

    // One completion of stage 0 passes the flagged stages 1 and 2 with it.
    const Building chain = build({.stages = 4, .flagged = {1, 2}});
    int finished = 0;
    for (Etap* stage : chain.stages) stage->finish.connect([&finished] { ++finished; });
    expect_at(chain, 0);
    EXPECT_TRUE(stage_events().empty());
    chain.stages[0]->budowanie_ukonczone();
    expect_at(chain, 3);
    EXPECT_EQ(stage_events(), (std::vector<std::string>{"dom_1", "dom_2", "dom_3"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stored("dom"), R"({"aktualny_etap":3})");
    demolish(chain);

    // Without the loop a building of flagged stages builds itself and ends.
    const Building all = build({.flagged = {0, 1, 2}});
    expect_at(all, 3);
    EXPECT_EQ(stage_events(), (std::vector<std::string>{"dom_1", "dom_2", "dom_3"}));
    EXPECT_FALSE(all.sequencer->refused());
}

TEST_F(StageSequencerTest, ALoopThatWouldNeverStopIsRefused) {
    const char* refusal = "ManagerEtapow /root/Budowa/Dom: would pass its stages for ever; it no longer advances";

    // Every stage flagged and the loop on: refused at entry, before any event.
    const Building flagged = build({.petla = true, .flagged = {0, 1, 2}});
    EXPECT_TRUE(log.contains(refusal));
    EXPECT_TRUE(flagged.sequencer->refused());
    expect_at(flagged, 0);
    flagged.sequencer->nastepny_etap();
    flagged.stages[0]->budowanie_ukonczone();
    expect_at(flagged, 0);
    EXPECT_TRUE(stage_events().empty());
    EXPECT_TRUE(stages.get_data("dom").is_null());
    demolish(flagged);

    // Stages whose `on_enable` asks for the next one go round the same way; the requests are taken
    // in turn, not inside one another, and stop after one round.
    const Building asking = build({.petla = true});
    for (Etap* stage : asking.stages) stage->on_enable.connect([&asking] { asking.sequencer->nastepny_etap(); });
    asking.stages[0]->budowanie_ukonczone();
    EXPECT_TRUE(log.contains(refusal));
    EXPECT_EQ(stage_events(), (std::vector<std::string>{"dom_1", "dom_2", "dom_3", "dom_1"}));
    expect_at(asking, 1);
    EXPECT_EQ(stored("dom"), R"({"aktualny_etap":1})");
}

TEST_F(StageSequencerTest, EntryTakesTheStoredIndex) {
    struct Case {
        const char* stored;  // the pack in the stage store, or nothing
        int64_t index;
        bool damaged;
    };
    const Case cases[] = {
        {nullptr, 0, false},
        {R"({"aktualny_etap":2})", 2, false},
        {R"({"aktualny_etap":1.9})", 1, false},  // a real, truncated
        {R"({"aktualny_etap":7})", 7, false},    // past the end: every stage built, none current
        {R"({"aktualny_etap":"2"})", 0, true},
        {R"({"etap":2})", 0, true},
        {R"({"aktualny_etap":-1})", 0, true},
        {"[2]", 0, true},
        {"null", 0, true},  // stored null: damaged, unlike nothing stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        if (c.stored) store("dom", c.stored);
        const Building building = build({});
        expect_at(building, c.index);
        EXPECT_EQ(log.contains("ManagerEtapow /root/Budowa/Dom: stored stage of \"dom\" is not a whole number from 0; "
                               "starting at the first stage"),
                  c.damaged);
        // Entry leaves the stored pack as it found it, damaged or not.
        EXPECT_EQ(stored("dom"), c.stored ? to_json(*parse_json(c.stored)) : "null");
        demolish(building);
    }
}

TEST_F(StageSequencerTest, AStoredIndexRevealsTheBuiltStagesModelPartsWhateverTheSceneOrder) {
    for (bool model_first : {true, false}) {
        SCOPED_TRACE(model_first ? "model before the sequencer" : "model after the sequencer");
        store("dom", R"({"aktualny_etap":2})");
        const Building building = build({.stages = 4, .with_model = true, .model_first = model_first});
        expect_at(building, 2);
        const std::vector<bool> handles_shown = {true, true, false, false};
        const std::vector<bool> parts_shown = {true, true, false, false};  // the ground and the frame
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(building.handles[i]->visible(), handles_shown[i]) << "handle " << i;
            EXPECT_EQ(building.parts[i]->visible(), parts_shown[i]) << "part " << i;
        }
        EXPECT_EQ(building.model->current(), 2);

        // Completing stage 2 reveals nothing yet; its handle reveals when the stage stands built,
        // at the advance after.
        building.stages[2]->budowanie_ukonczone();
        EXPECT_TRUE(building.handles[2]->visible());
        EXPECT_TRUE(building.parts[2]->visible());
        EXPECT_FALSE(building.parts[3]->visible());
        demolish(building);
    }
}

TEST_F(StageSequencerTest, TheIndexGoesToTheStageFileAndComesBack) {
    stages.first_start();  // the slot's load: no file yet
    const Building building = build({.stages = 4, .with_model = true});
    building.stages[0]->budowanie_ukonczone();
    building.stages[1]->budowanie_ukonczone();
    stages.save_game();
    EXPECT_NE(read_file("dane_etapy.save").find(R"("stage_data":{"dom":{"aktualny_etap":2}})"), std::string::npos);
    demolish(building);

    // The next run reads the number back as a real.
    stages.first_start();
    ASSERT_EQ(to_json(stages.get_data("dom")), R"({"aktualny_etap":2})");
    ASSERT_TRUE(stages.get_data("dom").as_dictionary()->get("aktualny_etap").is_real());
    const Building again = build({.stages = 4, .with_model = true});
    expect_at(again, 2);
    EXPECT_TRUE(again.parts[1]->visible());
    EXPECT_FALSE(again.parts[2]->visible());
}

}  // namespace
}  // namespace orvik
