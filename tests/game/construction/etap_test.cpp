#include "game/construction/etap.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/game/construction/construction_fixture.hpp"

namespace orvik {
namespace {

using testing::Building;
using testing::BuildingPlan;

// Stage 1 of three shows a lamp and hides a sketch when it becomes current, and keeps a crane
// and its noise visible exactly while it is current.
class StageTest : public testing::ConstructionFixture {
protected:
    static BuildingPlan plan() {
        return {.configure_stage =
                    [](Etap& stage, int index) {
                        if (index != 1) return;
                        stage.pokaz_obiekty = {"../../Lampa"};
                        stage.ukryj_obiekty = {"../../Szkic"};
                        stage.ukryj_pokaz_obiekty = {"../../Dzwig", "../../Halas", "../../Nic"};
                    },
                .furnish =
                    [](Node2D& scene) {
                        scene.make_child<Node2D>("Lampa").hide();
                        scene.make_child<Node2D>("Szkic");
                        scene.make_child<Node2D>("Dzwig");
                        scene.make_child<AudioPlayer>("Halas").stream = "sounds/dig.ogg";
                    }};
    }
    static Node2D& node(const Building& building, const std::string& name) {
        return *building.scene->get_node_as<Node2D>(name);
    }
};

TEST_F(StageTest, BecomingCurrentShowsAndHidesItsObjects) {
    const Building building = build(plan());
    EXPECT_TRUE(log.contains("Etap /root/Budowa/Dom/Etap1: ukryj_pokaz_obiekty: no node at ../../Nic"));
    EXPECT_FALSE(node(building, "Lampa").visible());
    EXPECT_TRUE(node(building, "Szkic").visible());
    EXPECT_FALSE(node(building, "Dzwig").visible());
    int enabled = 0;
    building.stages[1]->on_enable.connect([&enabled] { ++enabled; });

    building.stages[0]->budowanie_ukonczone();
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(node(building, "Lampa").visible());
    EXPECT_TRUE(log.contains("Lampa, visible: true"));
    EXPECT_FALSE(node(building, "Szkic").visible());
    EXPECT_TRUE(node(building, "Dzwig").visible());

    // Leaving the stage hides only what is shown while it is current.
    building.stages[1]->budowanie_ukonczone();
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(node(building, "Lampa").visible());
    EXPECT_FALSE(node(building, "Szkic").visible());
    EXPECT_FALSE(node(building, "Dzwig").visible());
}

TEST_F(StageTest, ItsSoundPlaysWhileItIsCurrentAndSoundIsOn) {
    const Building building = build(plan());
    EXPECT_TRUE(sounds.played.empty());
    building.stages[0]->budowanie_ukonczone();
    EXPECT_EQ(sounds.played, std::vector<std::string>{"sounds/dig.ogg"});
    building.stages[1]->budowanie_ukonczone();
    EXPECT_EQ(sounds.stopped, std::vector<testing::SoundLog::Voice>{1});
    demolish(building);

    // Sound switched off while the stage is current: cut off at the next frame, and not started
    // again when sound comes back.
    store("dom", R"({"aktualny_etap":1})");
    const Building playing = build(plan());
    ASSERT_EQ(sounds.played.size(), 2u);
    manager.sound_enabled = false;
    step_seconds(1.0 / 60.0);
    EXPECT_EQ(sounds.stopped.back(), 2u);
    manager.sound_enabled = true;
    step_seconds(0.5);
    EXPECT_EQ(sounds.played.size(), 2u);
    demolish(playing);

    // A stage that becomes current while sound is off stays silent.
    store("dom", R"({"aktualny_etap":0})");
    manager.sound_enabled = false;
    const Building silent = build(plan());
    silent.stages[0]->budowanie_ukonczone();
    EXPECT_TRUE(node(silent, "Halas").visible());
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(StageTest, OnlyTheCurrentStageCanBeCompleted) {
    const Building building = build({});
    int finished = 0;
    building.stages[1]->finish.connect([&finished] { ++finished; });
    // A run that was still ticking on an action of a stage left behind, or one not reached yet.
    building.stages[1]->budowanie_ukonczone();
    EXPECT_TRUE(log.contains("Etap /root/Budowa/Dom/Etap1: completed while it is not the current stage; ignored"));
    EXPECT_EQ(building.sequencer->aktualny_etap(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(stage_events().empty());

    building.stages[0]->budowanie_ukonczone();
    building.stages[1]->budowanie_ukonczone();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(building.sequencer->aktualny_etap(), 2);
}

}  // namespace
}  // namespace orvik
