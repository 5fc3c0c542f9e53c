/*
 * Plays through places with gates in the flow world and checks that the map cards, the waypoints
 * in a scene and the scene switcher agree on what is closed. Progress is written straight into the
 * stage and mission stores, and the lock nodes catch up on the next frame, while place_access_of
 * answers at once. An opened place must stay open, even across a save and a new world.
 */
#include "game/places/place_lock.hpp"

#include <gtest/gtest.h>
#include <string>

#include "engine/label.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/missions/mission_state.hpp"
#include "game/places/place_data.hpp"
#include "tests/game/places/places_fixture.hpp"

namespace orvik {
namespace {

constexpr Color kWhite{};

// The flow world's places with gates: the village opens once the forest path has its one stage,
// the lake once Grandma Zofia has had two missions done.
struct PlacesWorld : FlowWorld {
    // The base constructor has already written the main scene and the other play scenes; the lake
    // is added here. The catalogue is loaded before the slot starts, so the gates are known when
    // the first scene enters.
    PlacesWorld() {
        temp.write("content/scenes/play/jezioro.json", play_scene("Lake", "las", false));
        temp.write("content/data/places.json", R"({"type": "Node", "children": [
            {"type": "PlaceData", "name": "Forest", "settings": {"id": "las"}},
            {"type": "PlaceData", "name": "Village", "settings": {"id": "wioska", "locked_text": "LOCKED_VILLAGE",
                 "open_after_building": "las_sciezka", "open_after_stages": 1}},
            {"type": "PlaceData", "name": "Lake", "settings": {"id": "jezioro", "locked_text": "LOCKED_LAKE",
                 "open_after_giver": "babcia", "open_after_missions": 2}}]})");
        Catalogue& catalogue = Catalogue::of(data_manager);
        catalogue.set_paths<PlaceData>({"data/places.json"});
        catalogue.load(loader, {});
        write_file("item_data.save", "{}");  // past the tutorial: the slot starts in the forest
    }

    // One stage is exactly what the village asks for, so this call alone opens it.
    void clear_forest_path() {
        Dictionary pack;
        pack.set("aktualny_etap", int64_t{1});
        stages.set_data("las_sciezka", Variant::new_dictionary(std::move(pack)));
    }
    // The number is the mission she stands at and done is how many she has had completed; the gate
    // looks at done alone.
    void set_grandma(int64_t number, int64_t done) {
        MissionState state;
        state.number = number;
        state.done = done;
        state.write(manager, "babcia");
    }
    Node2D* lock_of(const std::string& path) const { return at(path).get_node_as<Node2D>(PlaceLock::part_name); }
    // Gives an empty text both for a missing lock and for a hidden one. Where the difference
    // matters, ask lock_of as well.
    std::string reason_of(const std::string& path) const {
        Node2D* lock = lock_of(path);
        auto* reason = lock ? lock->get_node_as<Label>("Reason") : nullptr;
        return reason && lock->visible() ? reason->text() : "";
    }
};

TEST(PlaceLockTest, AClosedMapCardIsGreyWithItsReasonAndTravelsOnceItsGateOpens) {
    PlacesWorld world;
    world.start();
    ASSERT_EQ(world.shown(), "Forest");
    world.tap("MapButton");
    auto& card = world.at<BaseButton>("MapMenu/Places/Village/Button");
    EXPECT_EQ(world.reason_of("MapMenu/Places/Village"), "LOCKED_VILLAGE");
    EXPECT_NE(card.modulate(), kWhite);
    // The forest has no gate, so its card gets no lock node at all, not merely a hidden one.
    EXPECT_EQ(world.lock_of("MapMenu/Places/Forest"), nullptr);

    // A tap on a closed card neither travels nor closes the map.
    world.tap("MapMenu/Places/Village/Button");
    EXPECT_EQ(world.shown(), "Forest");
    EXPECT_TRUE(world.at<MapMenu>("MapMenu").visible());

    // Opened while the map is up: the card follows at the next frame.
    world.clear_forest_path();
    world.tree.step(1.0 / 60.0);
    EXPECT_EQ(world.reason_of("MapMenu/Places/Village"), "");
    EXPECT_EQ(card.modulate(), kWhite);
    world.tap("MapMenu/Places/Village/Button");
    EXPECT_EQ(world.shown(), "Village");
    EXPECT_FALSE(world.at<MapMenu>("MapMenu").visible());
}

TEST(PlaceLockTest, AWaypointAndTheSwitcherRefuseAClosedPlace) {
    PlacesWorld world;
    world.start();
    EXPECT_EQ(world.reason_of("Container/Forest/Go"), "LOCKED_VILLAGE");
    world.tap("Container/Forest/Go");
    EXPECT_EQ(world.shown(), "Forest");

    // Calling the switcher directly goes past the waypoint's own check, so the switcher has to
    // refuse by itself and say why in the log.
    world.scenes->run_scene("wioska");
    EXPECT_EQ(world.shown(), "Forest");
    EXPECT_TRUE(world.log.contains("SceneManager: wioska is closed (LOCKED_VILLAGE); staying here"));

    world.clear_forest_path();
    world.tree.step(1.0 / 60.0);
    EXPECT_EQ(world.reason_of("Container/Forest/Go"), "");
    world.tap("Container/Forest/Go");
    EXPECT_EQ(world.shown(), "Village");
}

TEST(PlaceLockTest, AnOpenedPlaceStaysOpenWhenTheGiverStartsOverAndAfterARestart) {
    testing::GameWorld saved;
    {
        PlacesWorld first;
        first.start();
        // One mission done of the two asked for: still closed, although she already stands at her
        // second.
        first.set_grandma(2, 1);
        EXPECT_EQ(place_access_of(first.manager, "jezioro"), (PlaceAccess{false, "LOCKED_LAKE"}));
        // She repeats: after her last mission she stands at her first again, with her count kept.
        first.set_grandma(1, 3);
        // No frame runs between these steps, so the opening cannot depend on one to be remembered.
        EXPECT_TRUE(place_access_of(first.manager, "jezioro").open);
        // Whatever her stored state says later, the place has been open.
        first.set_grandma(1, 0);
        EXPECT_TRUE(place_access_of(first.manager, "jezioro").open);
        // The save comes before the copy, and both before the first world goes out of scope with
        // its files.
        first.manager.save_game();
        copy_slot_files(first, saved);
    }
    PlacesWorld second;
    copy_slot_files(saved, second);
    second.start();
    // The switcher turns closed places away, so arriving at the lake shows that its opening was
    // saved; her count was back at 0 by then.
    second.scenes->run_scene("jezioro");
    EXPECT_EQ(second.shown(), "Lake");
    // Being opened is remembered for each place by itself: the forest path was never cleared, so
    // the village is still closed.
    EXPECT_EQ(place_access_of(second.manager, "wioska"), (PlaceAccess{false, "LOCKED_VILLAGE"}));
}

}  // namespace
}  // namespace orvik
