/*
 * Plays rewarded videos against a recording client whose signals the tests emit by hand, and
 * follows each reward to where it is paid. A request comes from the popup, from a direct
 * show_ads() call or from an object in the scene; the reward goes to the object that is still
 * waiting, otherwise to the bonus route or to the coins and energy route. Results are read from
 * the item counts, the client's requests, the analytics calls and the order of the console lines.
 * Failed loads and closed videos lead to new load requests, which the last tests count and time.
 */
#include "game/ads/ads.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "game/ads/ads_button.hpp"
#include "game/ads/ads_popup.hpp"
#include "tests/doubles/recording_rewarded_video.hpp"
#include "tests/support/component_world.hpp"

namespace orvik {
namespace {

// A component that asks for videos on its own behalf and counts its rewards.
class Requester : public Node, public RewardedVideoRequester {
public:
    Requester() : Node("Requester") {}
    void _on_rewarded() override { ++rewards; }
    // With waiting set to false the object stays alive but gives up its claim, which is a
    // different case from an object that has been freed.
    bool waits_for_reward() const override { return waiting; }
    int rewards = 0;
    bool waiting = true;
};

// A slot in play with the ads service on a recording client, the real popup and ads buttons of
// the game's content on the screen, and the three items the rewards pay in.
class AdsTest : public ::testing::Test, public testing::ComponentWorld {
protected:
    // The counts start at 100 coins, 80 energy with a maximum of 100, and no bonus charges. Each
    // route therefore leaves its own pattern: 150 coins and 100 energy, or 5 charges with the rest
    // unchanged.
    AdsTest()
        : coins(add_item("coin", 100)),
          energy(add_item("akcja", 80, 100)),
          bonus(add_item("bonus", 0)),
          ads(tree.root().add_child(std::make_unique<Ads>())) {
        auto owned = std::make_unique<RecordingRewardedVideo>();
        // Taken before the move below, after which ads owns the client and this pointer only
        // observes it.
        client = owned.get();
        ads.set_client(std::move(owned));
        manager.start_game("1");
        tree.step(1.0 / 60.0);  // the main scene replaces the first screen
        auto bonus_button = instance<AdsButton>("scenes/components/ads_button.json");
        bonus_button->is_bonus = true;
        // Moved aside so that the two buttons do not share a position; tap() aims at a button's
        // global position and would otherwise hit whichever lies on top.
        bonus_button->set_position({200.0, 0.0});
        coins_button = &screen().add_child(instance<AdsButton>("scenes/components/ads_button.json"));
        bonus_button_ = &screen().add_child(std::move(bonus_button));
        // Last, as a screen places it, so that it lies over the buttons.
        popup = &screen().add_child(instance<AdsPopup>("scenes/components/ads_popup.json"));
    }

    Node& screen() { return *tree.current_scene(); }
    void frame() { tree.step(1.0 / 60.0); }
    // Sends the press through the tree's input instead of calling the button, so disabled state
    // and overlap count as they do in play: a tap aimed at a covered button goes to what lies over
    // it.
    void tap(const BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
    }
    BaseButton& popup_button(const char* name) { return part<BaseButton>(*popup, name); }

    // A loaded video shown from the popup in the given mode and watched to the end.
    void watch_from_popup(bool for_bonus) {
        // Loaded comes before the popup's request, and the reward comes before the close, as for a
        // video watched to its end. Tests of a video closed early leave out the rewarded signal.
        client->loaded.emit();
        for_bonus ? popup->show_bonus() : popup->show_coins();
        tap(popup_button("YesButton"));
        client->opened.emit();
        // The kind and amount passed here do not set the pay: the same "coins" and 10 give 5
        // charges on the bonus route and 50 coins on the other.
        client->rewarded.emit("coins", 10);
        client->closed.emit();
    }
    // Gives the index of the first line equal to the whole text, or the number of lines if there
    // is none, so a missing line on the left of EXPECT_LT fails the check.
    size_t line_index(const std::string& text) const {
        const auto& lines = log.lines();
        return static_cast<size_t>(std::find(lines.begin(), lines.end(), text) - lines.begin());
    }

    ItemData& coins;
    ItemData& energy;
    ItemData& bonus;
    Ads& ads;
    RecordingRewardedVideo* client = nullptr;
    // The popup and both buttons belong to the scene. They are set in the constructor body because
    // the scene they hang under exists only once the slot has started.
    AdsPopup* popup = nullptr;
    AdsButton* coins_button = nullptr;
    AdsButton* bonus_button_ = nullptr;
};

TEST_F(AdsTest, ButtonsAreDisabledUntilAVideoIsLoadedAndAgainOnceItIsShown) {
    EXPECT_TRUE(log.contains("make load video"));
    // Setting up the fixture has already caused exactly one load request; no test has to ask for
    // the first video.
    EXPECT_EQ(client->requests(), std::vector<std::string>{"load"});
    // A frame is stepped between a change in the service and the checks on the buttons, so that
    // they can take over the new state.
    frame();
    EXPECT_TRUE(ads.disabled());
    EXPECT_TRUE(coins_button->disabled());
    EXPECT_TRUE(bonus_button_->disabled());

    tap(*coins_button);  // a disabled button opens nothing
    EXPECT_FALSE(popup->visible());

    client->loaded.emit();
    EXPECT_TRUE(log.contains("_on_rewarded_video_ad_loaded"));
    frame();
    EXPECT_FALSE(coins_button->disabled());
    EXPECT_FALSE(bonus_button_->disabled());

    // Neither opened nor closed is emitted here: the request to show is enough to disable the
    // buttons.
    ads.show_ads();
    frame();
    EXPECT_TRUE(coins_button->disabled());
    EXPECT_TRUE(bonus_button_->disabled());
}

TEST_F(AdsTest, EachButtonOpensThePopupWithItsOwnOffer) {
    client->loaded.emit();
    frame();
    const CanvasItem& coin_panel = part(*popup, "CoinEnergy");
    const CanvasItem& bonus_panel = part(*popup, "Bonus");

    tap(*bonus_button_);
    EXPECT_TRUE(popup->visible());
    EXPECT_TRUE(popup->is_bonus());
    EXPECT_FALSE(coin_panel.visible());
    EXPECT_TRUE(bonus_panel.visible());

    tap(*coins_button);  // the popup's backdrop lies over the buttons now
    EXPECT_TRUE(popup->is_bonus());
    // An open popup can change its offer in place, without being closed first; the two panels swap
    // with it.
    popup->show_coins();
    EXPECT_FALSE(popup->is_bonus());
    EXPECT_TRUE(coin_panel.visible());
    EXPECT_FALSE(bonus_panel.visible());
}

TEST_F(AdsTest, NoClosesThePopupAndAsksForNothing) {
    client->loaded.emit();
    // Removes the load request and everything logged during setup, so that the empty checks at the
    // end cover only the opening of the popup and the tap on No.
    client->clear();
    calls->clear();
    log.clear();
    popup->show_bonus();
    tap(popup_button("NoButton"));
    EXPECT_FALSE(popup->visible());
    EXPECT_FALSE(part(*popup, "CoinEnergy").visible());
    EXPECT_FALSE(part(*popup, "Bonus").visible());
    EXPECT_TRUE(client->requests().empty());
    EXPECT_TRUE(calls->empty());
    // The message after << is evaluated only when the check fails, that is when there is at least
    // one line, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(AdsTest, TheBonusRoutePaysFiveChargesAndSavesBeforeReportingTheImpression) {
    log.clear();
    watch_from_popup(true);
    EXPECT_FALSE(popup->visible());
    EXPECT_EQ(bonus.count(), 5);
    EXPECT_EQ(coins.count(), 100);
    EXPECT_EQ(energy.count(), 80);
    EXPECT_EQ(design_events(), (std::vector<std::string>{"start_rewarded_video", "ad_bonus", "life_ad_bonus_1",
                                                         "ad_impression", "life_ad_impression_1"}));
    // The console shows the id handed to the analytics service, ads_bonus, while design_events()
    // shows what reached the client, ad_bonus. The save has to fall between the reward's event and
    // the impression's.
    const size_t saved = line_index("ItemData: save");
    EXPECT_LT(line_index("send event: ads_bonus"), saved);
    EXPECT_LT(saved, line_index("send event: ads_impression"));
    EXPECT_LT(line_index("_on_rewarded_video_ad_opened"), line_index("_on_rewarded"));
    EXPECT_NE(read_file("item_data.save").find(R"("bonus":{"count":5)"), std::string::npos)
        << read_file("item_data.save");
    EXPECT_FALSE(ads.is_bonus());
}

TEST_F(AdsTest, TheCoinsRoutePaysCoinsAndEnergyUpToTheEnergyMaximum) {
    watch_from_popup(false);
    EXPECT_EQ(coins.count(), 150);
    // Energy goes from 80 to its maximum of 100 and no further.
    EXPECT_EQ(energy.count(), 100);
    EXPECT_EQ(bonus.count(), 0);
    // Unlike ad_bonus, ads_money_energy has no lifetime milestone after it, so the only life_
    // event is the impression's.
    EXPECT_EQ(design_events(), (std::vector<std::string>{"start_rewarded_video", "ads_money_energy", "ad_impression",
                                                         "life_ad_impression_1"}));
    EXPECT_LT(line_index("ItemData: save"), line_index("send event: ads_impression"));
}

TEST_F(AdsTest, AfterARewardTheRouteFallsBackToCoinsAndEnergy) {
    ads.show_ads(true);
    EXPECT_TRUE(ads.is_bonus());
    // The choice made by show_ads(true) lasts for one reward: this one pays 5 charges, the next
    // pays 50 coins to make 150.
    client->rewarded.emit("coins", 10);
    EXPECT_FALSE(ads.is_bonus());
    client->rewarded.emit("coins", 10);  // no request in between
    EXPECT_EQ(bonus.count(), 5);
    EXPECT_EQ(coins.count(), 150);
}

TEST_F(AdsTest, EachRequestReportsItsOwnLogId) {
    Requester& requester = screen().make_child<Requester>();
    // The popup and an object without an id of its own report two different ids that differ in a
    // single letter, so the comparison has to be exact.
    const struct {
        const char* name;
        std::function<void()> request;
        const char* logged;
    } cases[] = {
        {"popup", [&] { ads.show_ads(); }, "start_rewarded_video"},
        {"object with the default id", [&] { ads.show_ads_from_object(requester); }, "start_revarded_video"},
        {"object with its own id", [&] { ads.show_ads_from_object(requester, "triple_drop"); }, "triple_drop"},
    };
    for (const auto& c : cases) {
        calls->clear();
        client->clear();
        // No loaded signal has come before this, yet the client is asked to show. The disabled
        // state holds back the buttons, not a direct call.
        c.request();
        EXPECT_EQ(design_events(), std::vector<std::string>{c.logged}) << c.name;
        EXPECT_EQ(client->requests(), std::vector<std::string>{"show"}) << c.name;
        EXPECT_TRUE(ads.disabled()) << c.name;
    }
}

TEST_F(AdsTest, AnObjectWhoseVideoClosedEarlyTakesTheNextRewardWhoeverAskedForIt) {
    Requester& requester = screen().make_child<Requester>();
    client->loaded.emit();
    ads.show_ads_from_object(requester);
    client->opened.emit();
    client->closed.emit();  // closed before the end: no reward
    EXPECT_EQ(client->requests(), (std::vector<std::string>{"load", "show", "load"}));
    // Closing does not clear the claim, so the object stays first in line for the next reward.
    EXPECT_EQ(ads.pending_object(), &requester);

    // This video is asked for through the popup, yet the coins and energy stay at 100 and 80
    // because the pending object is served first.
    watch_from_popup(false);
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_EQ(coins.count(), 100);
    EXPECT_EQ(energy.count(), 80);
    EXPECT_EQ(ads.pending_object(), nullptr);
    EXPECT_TRUE(log.contains("ItemData: save"));

    client->rewarded.emit("coins", 10);  // the object has had its reward
    EXPECT_EQ(requester.rewards, 1);
    EXPECT_EQ(coins.count(), 150);
}

TEST_F(AdsTest, APendingObjectWithoutTheOperationConsumesTheReward) {
    // A plain Node is no RewardedVideoRequester, so there is nothing to call on it. The reward
    // still counts as used: the claim is cleared, the items are saved and the impression is
    // reported, but nothing is paid.
    Node& plain = screen().make_child<Node>("Plain");
    ads.show_ads_from_object(plain);
    calls->clear();
    log.clear();
    client->rewarded.emit("coins", 10);
    EXPECT_EQ(coins.count(), 100);
    EXPECT_EQ(bonus.count(), 0);
    EXPECT_EQ(ads.pending_object(), nullptr);
    EXPECT_TRUE(log.contains("ItemData: save"));
    EXPECT_EQ(design_events(), (std::vector<std::string>{"ad_impression", "life_ad_impression_1"}));
}

TEST_F(AdsTest, ARewardForAnObjectThatIsGoneGoesToTheOtherRoutes) {
    auto& requester = screen().make_child<Requester>();
    ads.show_ads_from_object(requester);
    // The object goes away in the frame that follows, so the reference must not be used after it.
    requester.queue_free();
    frame();
    ads.show_ads(true);
    client->rewarded.emit("coins", 10);
    EXPECT_EQ(bonus.count(), 5);
    EXPECT_TRUE(log.contains("Ads: the object that asked for the video is gone; the reward goes to the other routes"));
}

TEST_F(AdsTest, ARewardForAnObjectThatNoLongerWaitsGoesToTheOtherRoutes) {
    auto& requester = screen().make_child<Requester>();
    client->loaded.emit();
    ads.show_ads_from_object(requester);
    client->closed.emit();  // closed before the end, and what it was for is over
    // Changed only after the video was requested, so a wait noted at the time of the request would
    // be out of date; the current answer has to decide.
    requester.waiting = false;

    watch_from_popup(false);
    EXPECT_EQ(requester.rewards, 0);
    EXPECT_EQ(coins.count(), 150);
    EXPECT_EQ(energy.count(), 100);
    EXPECT_EQ(ads.pending_object(), nullptr);
    EXPECT_TRUE(log.contains(
        "Ads: the object that asked for a video no longer waits for it; the reward goes to the other routes"));
}

TEST_F(AdsTest, FailedLoadsAreAskedAgainAfterAWaitThatDoublesUpToAMinute) {
    // The seconds from each failure to the next load request.
    auto wait_after_failure = [&] {
        const int loads = client->loads();
        client->failed_to_load.emit("no fill");
        int frames = 0;
        // The limit of 7200 frames is two minutes, twice the longest wait expected, so a service
        // that stops asking gives 120 instead of hanging the test.
        while (client->loads() == loads && frames < 120 * 60) {
            frame();
            ++frames;
        }
        // Whole seconds divide exactly, for example 120 frames give 2.0, so the doubles can be
        // compared for equality below.
        return frames / 60.0;
    };
    std::vector<double> waits;
    for (int i = 0; i < 9; ++i) waits.push_back(wait_after_failure());
    // The seventh wait would be 64 s and is cut to 60; the eighth and ninth show that it stays
    // there.
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
    EXPECT_TRUE(log.contains("_on_rewarded_video_ad_failed_to_load: no fill"));
    EXPECT_TRUE(log.contains("Ads: asking for a video again in 60 s"));
    EXPECT_TRUE(coins_button->disabled());
    EXPECT_TRUE(bonus_button_->disabled());

    client->loaded.emit();  // a load that works starts the waits over
    EXPECT_EQ(wait_after_failure(), 1.0);
}

TEST_F(AdsTest, AVideoThatClosesAsksForTheNextAtOnce) {
    client->loaded.emit();
    ads.show_ads();
    client->clear();
    // No reward is emitted and no frame is stepped, so the load request comes from the close
    // itself.
    client->closed.emit();
    EXPECT_EQ(client->requests(), std::vector<std::string>{"load"});
    EXPECT_TRUE(log.contains("_on_rewarded_video_ad_closed"));
}

TEST(Ads, WithoutAClientOrServiceNothingIsShownAndTheButtonStaysDisabled) {
    testing::ComponentWorld world;
    Ads& ads = world.tree.root().add_child(std::make_unique<Ads>());
    ads.show_ads(true);
    EXPECT_TRUE(world.log.contains("Ads: no ad network client, no video shown"));
    // The event reports the request, not a showing, and so goes out even without a client.
    EXPECT_EQ(world.design_events(), std::vector<std::string>{"start_rewarded_video"});
    // With the service out of the tree, the button added next has none to find.
    world.tree.root().remove_child(ads);

    AdsButton& button = world.tree.root().add_child(world.instance<AdsButton>("scenes/components/ads_button.json"));
    world.tree.step(1.0 / 60.0);
    EXPECT_TRUE(button.disabled());
    EXPECT_TRUE(world.log.contains("AdsButton /root/AdsButton: no ads service, the button stays disabled"));
}

}  // namespace
}  // namespace orvik
