/*
 * Checks the pure rule that decides whether a place may be entered, from its record and the
 * player's progress. A place has up to two gates, stages of a building and missions of a giver,
 * and both must be met; having been open once overrides both. A closed place answers with its
 * locked text, an open one with none.
 */
#include "game/places/place_gate_rules.hpp"

#include <gtest/gtest.h>

#include "game/places/place_data.hpp"

namespace orvik {
namespace {

// The record's four gate fields in short form. An empty name with a count of 0 means that there is
// no such gate.
struct Gate {
    const char* building;
    int64_t stages;
    const char* giver;
    int64_t missions;
};

TEST(PlaceGate, OpensWhenEveryGateIsMetAndStaysOpenOnceOpened) {
    struct Case {
        const char* name;
        Gate gate;
        // In order: whether the place was opened before, the building's stages done, the giver's
        // missions done.
        PlaceProgress progress;
        bool open;
    };
    // The count for the gate that is not set is sometimes high, as in {false, 1, 9}: nine missions
    // must not make up for one missing stage out of two.
    const Case cases[] = {
        {"no gate", Gate{"", 0, "", 0}, {}, true},
        {"building short of its stages", Gate{"las_sciezka", 2, "", 0}, {false, 1, 9}, false},
        {"building's stages done", Gate{"las_sciezka", 2, "", 0}, {false, 2, 0}, true},
        {"more stages than asked", Gate{"las_sciezka", 2, "", 0}, {false, 5, 0}, true},
        {"giver short of missions", Gate{"", 0, "babcia", 2}, {false, 9, 1}, false},
        {"giver's missions done", Gate{"", 0, "babcia", 2}, {false, 0, 2}, true},
        {"both gates, the giver's short", Gate{"wioska_dom", 1, "babcia", 2}, {false, 1, 1}, false},
        {"both gates, the building's short", Gate{"wioska_dom", 1, "babcia", 2}, {false, 0, 2}, false},
        {"both gates met", Gate{"wioska_dom", 1, "babcia", 2}, {false, 1, 2}, true},
        // A giver who repeats her chain may stand at her first mission again.
        {"opened before, nothing done now", Gate{"wioska_dom", 1, "babcia", 2}, {true, 0, 0}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PlaceData record;
        record.id = "jezioro";
        record.open_after_building = test.gate.building;
        record.open_after_stages = test.gate.stages;
        record.open_after_giver = test.gate.giver;
        record.open_after_missions = test.gate.missions;
        record.locked_text = "LOCKED_LAKE";
        // A default PlaceAccess is open and has no text, so the comparison also fails if an open
        // place still carries its locked text.
        const PlaceAccess expected = test.open ? PlaceAccess{} : PlaceAccess{false, "LOCKED_LAKE"};
        EXPECT_EQ(place_access(&record, test.progress), expected);
    }
}

TEST(PlaceGate, ASceneWithoutARecordIsOpen) { EXPECT_EQ(place_access(nullptr, {}), PlaceAccess{}); }

}  // namespace
}  // namespace orvik
