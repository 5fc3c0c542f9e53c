/*
 * Follows the reward menu from opening to closing over drop tables with known contents. A plain
 * opening grants the reward at once; an opening with the multiple offer holds it back until the
 * menu closes or opens again, so the tests compare item counts before and after those moments. The
 * video is played by the fixture's fake service: the menu asks for it, and the test decides
 * whether the reward arrives. Button states follow the service's readiness frame by frame, hence
 * the tree steps before offers are checked or tapped. The last test compares random draws between
 * two worlds seeded alike.
 */
#include "game/rewards/drop_item_menu.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "game/catalogue/drop_item_data.hpp"
#include "tests/game/rewards/drop_menus_fixture.hpp"

namespace orvik {
namespace {

using testing::DropWorld;
using Shown = DropWorld::Shown;

class DropItemMenuTest : public testing::DropMenusTest {
protected:
    // Made by a member initializer, so the fixture's world and play scene already stand; the scene
    // owns the menu.
    DropItemMenu& menu = add_menu();

    const std::vector<Shown> stone_and_two_wood{{"images/items/kamien.png", "1"}, {"images/items/drewno.png", "2"}};
};

TEST_F(DropItemMenuTest, TheRewardIsGrantedOnceAtOpeningOrOnceAtClosing) {
    struct Case {
        bool with_multiple;
        int64_t wood_while_open;
    };
    // Both cases use the same menu and stores, which is why the counts are reset first. Without
    // the offer 2 wood arrive at opening; with it the count stays 0 until the close.
    for (const Case c : {Case{false, 2}, Case{true, 0}}) {
        SCOPED_TRACE(c.with_multiple);
        wood.set_count(0);
        stone.set_count(0);
        ASSERT_TRUE(c.with_multiple ? menu.show_menu_with_multiple("skrzynka") : menu.show_menu("skrzynka"));
        tree.step(1.0 / 60.0);
        EXPECT_TRUE(menu.visible());
        // One tile per item, in the order each first came: the last always-given entry leads.
        EXPECT_EQ(shown(menu), stone_and_two_wood);
        EXPECT_EQ(part(menu, "MultipleButton").visible(), c.with_multiple);
        EXPECT_EQ(wood.count(), c.wood_while_open);
        // The table gives two wood for each stone, so half the wood is the stone expected: 1 or 0.
        EXPECT_EQ(stone.count(), c.wood_while_open / 2);

        const auto& collect = part<BaseButton>(menu, "CollectButton");
        wait_out_press_guard(collect);  // the menu comes up again under the last tap
        tap(collect);
        EXPECT_FALSE(menu.visible());
        EXPECT_TRUE(menu.tiles().empty());
        // Both ways end at the same totals: the close grants the held reward in one case and adds
        // nothing in the other.
        EXPECT_EQ(wood.count(), 2);
        EXPECT_EQ(stone.count(), 1);
        menu._on_CloseButton_pressed();  // a second close grants nothing more
        EXPECT_EQ(wood.count(), 2);
    }
}

TEST_F(DropItemMenuTest, AWatchedVideoTriplesTheShownAndTheGrantedReward) {
    // The fake service starts with no video ready, so the offer would stay disabled without this.
    ads.ready = true;
    menu.show_menu_with_multiple("skrzynka");
    tree.step(1.0 / 60.0);
    auto& offer = part<Button>(menu, "MultipleButton/AdsButton");
    EXPECT_FALSE(offer.disabled());
    tap(offer);
    EXPECT_EQ(ads.requests, std::vector<std::string>{"start_revarded_video"});
    EXPECT_TRUE(offer.disabled());  // while the video shows, and until the next one is ready
    EXPECT_TRUE(menu.waits_for_reward());

    ads.reward();
    EXPECT_FALSE(menu.waits_for_reward());  // tripled once is all
    EXPECT_EQ(menu.multiple(), 3);
    EXPECT_FALSE(part(menu, "MultipleButton").visible());
    // Three times the table's amounts: 1 stone becomes 3 and 2 wood become 6.
    EXPECT_EQ(shown(menu), (std::vector<Shown>{{"images/items/kamien.png", "3"}, {"images/items/drewno.png", "6"}}));
    EXPECT_EQ(design_events(), (std::vector<std::string>{"ad_multiple", "life_ad_multiple_1"}));
    EXPECT_EQ(wood.count(), 0);  // still waiting for the close

    tap(part<BaseButton>(menu, "CloseButton"));
    EXPECT_EQ(wood.count(), 6);
    EXPECT_EQ(stone.count(), 3);

    // A later reward finds nothing waiting: it is told and triples nothing.
    EXPECT_FALSE(menu.waits_for_reward());
    menu._on_rewarded();
    EXPECT_EQ(log.lines().back(),
              "DropItemMenu /root/Play/DropItemMenu: a video reward came with no reward waiting to be tripled");
    menu.show_menu("skrzynka");
    EXPECT_EQ(menu.multiple(), 1);
    menu._on_rewarded();
    // The plain opening had already added its 2 wood to the 6, and the reward that came after it
    // changes nothing.
    EXPECT_EQ(wood.count(), 8);
    EXPECT_EQ(design_events().size(), 2u);
}

TEST_F(DropItemMenuTest, TheOfferWorksOnlyWhileAVideoIsReady) {
    menu.show_menu_with_multiple("skrzynka");
    tree.step(1.0 / 60.0);
    auto& offer = part<Button>(menu, "MultipleButton/AdsButton");
    EXPECT_TRUE(offer.disabled());
    // Calling the handler directly goes round the disabled button, so the handler itself has to
    // refuse.
    menu._on_AdsButton_pressed();
    EXPECT_TRUE(ads.requests.empty());

    ads.ready = true;
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(offer.disabled());
    tap(offer);
    // The video ends without its reward: the offer stays, and the reward waits untripled.
    ads.requester.reset();
    // Only readiness comes back. The menu is never told of a reward, so the multiple stays 1.
    ads.ready = true;
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(part(menu, "MultipleButton").visible());
    EXPECT_FALSE(offer.disabled());
    EXPECT_EQ(menu.multiple(), 1);

    // Without the service there is no video to offer.
    ads.queue_free();
    // Time for the queued free to take effect and for the menu to notice that the service is gone.
    step_seconds(2.0 / 60.0);
    EXPECT_TRUE(offer.disabled());
    log.clear();
    menu._on_AdsButton_pressed();
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "DropItemMenu /root/Play/DropItemMenu: no rewarded-video service (Ads); the reward stays as it is"});
    menu._on_CloseButton_pressed();
    EXPECT_EQ(wood.count(), 2);
}

TEST_F(DropItemMenuTest, ANewOpeningFirstGrantsTheRewardStillWaiting) {
    menu.show_menu_with_multiple("skrzynka");
    ads.ready = true;
    menu._on_AdsButton_pressed();
    ads.reward();
    // The waiting reward, tripled to 6 wood and 3 stone, is granted before the new table replaces
    // it. The surprise is a plain opening, so its rubin arrives at once and nothing is left
    // pending for the close.
    menu.show_menu("surprise_1");
    EXPECT_EQ(wood.count(), 6);
    EXPECT_EQ(stone.count(), 3);
    EXPECT_EQ(rubin.count(), 1);
    EXPECT_FALSE(menu.grant_pending());
    EXPECT_FALSE(part(menu, "MultipleButton").visible());
    menu._on_CloseButton_pressed();
    EXPECT_EQ(wood.count(), 6);
}

TEST_F(DropItemMenuTest, UnknownTablesAndItemsAreToldAndGiveNothing) {
    EXPECT_FALSE(menu.show_menu("nie_ma"));
    EXPECT_FALSE(menu.show_menu_with_multiple("nie_ma"));
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(
        log.lines(),
        (std::vector<std::string>{
            "DropItemMenu /root/Play/DropItemMenu: no drop table \"nie_ma\" in the catalogue; nothing is given",
            "DropItemMenu /root/Play/DropItemMenu: no drop table \"nie_ma\" in the catalogue; nothing is given"}));

    // An item without a record is told once per opening; the rest of the reward comes.
    log.clear();
    // This table gives one drewno and one nieznany, and only the first has an item record.
    menu.show_menu_with_multiple("zepsuta");
    ads.ready = true;
    menu._on_AdsButton_pressed();
    ads.reward();
    menu._on_CloseButton_pressed();
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "DropItemMenu /root/Play/DropItemMenu: no item record \"nieznany\"; the reward gives none of it",
                  "send event: ads_multiple"}));
    // The list keeps the units as given, including the one without a record, and is not
    // multiplied. The tripling shows in the amount granted: 3 wood from a single unit.
    EXPECT_EQ(menu.all_items().size(), 2u);
    EXPECT_EQ(wood.count(), 3);
}

TEST_F(DropItemMenuTest, TheMenuTakesEveryTapMeantForTheSceneBelow) {
    auto& below = play.make_child<Button>("Below");
    play.add_child(play.remove_child(menu));  // the menu back on top
    int presses = 0;
    below.pressed.connect(below, [&] { ++presses; });
    below.set_position({-500, 300});
    menu.show_menu("skrzynka");
    tap_at({-500, 300});
    EXPECT_EQ(presses, 0);
    menu._on_CloseButton_pressed();
    tree.step(1.0 / 60.0);
    tap_at({-500, 300});
    // The same tap now gets through, which proves that the spot was right and that only the open
    // menu had kept it from the button.
    EXPECT_EQ(presses, 1);
}

// A drawn reward's ids, one per unit.
std::vector<std::string> drawn_ids(const DropItemMenu& menu) {
    std::vector<std::string> ids;
    for (const auto& unit : menu.all_items()) ids.push_back(unit.get()->id);
    return ids;
}

TEST(DropItemMenuSeeding, RunsSeededAlikeDrawTheSameRewards) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        DropWorld world;
        // The seed is set before the menu exists, so no draw can come ahead of it.
        world.tree.random_seeds().seed(42);
        DropItemMenu& menu = world.add_menu();
        std::vector<std::string> ids;
        // Several openings in a row also compare how the random sequence goes on, not just its
        // first reward.
        for (int opening = 0; opening < 4; ++opening) {
            menu.show_menu("losowa");
            for (const std::string& id : drawn_ids(menu)) ids.push_back(id);
            // Marks where an opening ends. Without it, two units and then one would look the same
            // as one and then two.
            ids.emplace_back("|");
        }
        runs.push_back(ids);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace orvik
