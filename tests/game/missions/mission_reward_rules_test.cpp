#include "game/missions/mission_reward_rules.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "game/state/count_math.hpp"
#include "game/state/item_data.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

// Wood and stone at the default price tiers 0.1 to 0.5; a plank whose list has only two.
class MissionRewardRules : public testing::GameFixture {
protected:
    MissionRewardRules() : wood(add_item("drewno", 10)), stone(add_item("kamien", 3)), plank(add_item("deska", 0)) {
        plank.price_tier = {1.0, 2.0};
    }
    ItemData& wood;
    ItemData& stone;
    ItemData& plank;
};

TEST_F(MissionRewardRules, ARewardIsItsCountOrTheRoundedDownValueOfTheNeedsAtItsTier) {
    struct Case {
        int sell_tier;
        int64_t count;
        std::vector<MissionNeed> needs;
        int64_t gives;
    };
    const Case cases[] = {
        {-1, 25, {{&wood, 10}}, 25},
        {-7, 4, {{&wood, 10}}, 4},
        {2, 99, {{&wood, 10}, {&stone, 3}}, 3},  // 3.0 + 0.9, rounded down once at the end
        {0, 0, {{&wood, 7}}, 0},                 // 0.7 is no whole piece
        {0, 0, {{&wood, 7}, {&stone, 3}}, 1},    // but with 0.3 more it is
        {4, 0, {{&wood, 3}}, 1},
        {1, 0, {{&plank, 3}, {&wood, 10}}, 8},    // 6 + 2
        {3, 0, {{&plank, 3}, {&wood, 10}}, 4},    // the plank has no tier 3 and adds nothing
        {2, 0, {{nullptr, 50}, {&wood, 10}}, 3},  // nor does a need without a record
        {2, 0, {}, 0},
        {4, 0, {{&wood, std::numeric_limits<int64_t>::max()}}, count_math::limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tier " << c.sell_tier << ", " << c.needs.size() << " needs");
        EXPECT_EQ(mission_reward_amount(c.sell_tier, c.count, c.needs), c.gives);
    }
}

TEST_F(MissionRewardRules, AMissionCanBeFinishedWhenEveryNeedIsHeld) {
    struct Case {
        std::vector<MissionNeed> needs;
        bool can;
    };
    const Case cases[] = {
        {{}, true},
        {{{&wood, 10}, {&stone, 3}}, true},
        {{{&wood, 10}, {&stone, 4}}, false},
        {{{&wood, 1}, {nullptr, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needs.size());
        EXPECT_EQ(can_finish_mission(c.needs), c.can);
    }
}

}  // namespace
}  // namespace orvik
