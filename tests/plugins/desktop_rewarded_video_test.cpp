#include "plugins/desktop_rewarded_video.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/project_settings.hpp"
#include "engine/scene_tree.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// The settings are loaded before the temporary folder goes away at the end of the function, so the
// returned object must not need the file again.
ProjectSettings project_from(const std::string& json) {
    testing::TempDir temp;
    temp.write("project.json", json);
    ProjectSettings settings;
    settings.load_file(temp / "project.json");
    return settings;
}

// A screen with a big button on it, and the stand-in under a host node, every notification it
// gives written down in order.
class DesktopRewardedVideoTest : public ::testing::Test {
protected:
    DesktopRewardedVideoTest() {
        auto screen = std::make_unique<Node2D>("Screen");
        play = &screen->make_child<Button>("Play");
        play->set_size({2000.0, 2000.0});
        play->pressed.connect(*play, [this] { ++play_presses; });
        tree.set_current_scene(std::move(screen));
        watch(*network);
    }

    // Connects through the client interface, so only notifications that interface offers are
    // recorded.
    void watch(RewardedVideoClient& client) {
        client.loaded.connect([this] { heard.emplace_back("loaded"); });
        client.failed_to_load.connect([this](const std::string& error) { heard.push_back("failed: " + error); });
        client.opened.connect([this] { heard.emplace_back("opened"); });
        client.closed.connect([this] { heard.emplace_back("closed"); });
        client.rewarded.connect([this](const std::string& type, int64_t amount) {
            heard.push_back("rewarded " + type + " " + std::to_string(amount));
        });
    }
    void step_seconds(double seconds) {
        // The frame count is rounded to a whole number first, so summing fractions cannot add or
        // lose a frame: 1.9 seconds are 114 frames and 0.2 seconds are 12.
        for (long i = std::lround(seconds * 60.0); i > 0; --i) tree.step(1.0 / 60.0);
    }
    void tap(Vec2 at) {
        tree.input({InputEvent::Type::PointerDown, at, 0});
        tree.input({InputEvent::Type::PointerUp, at, 0});
    }
    // Ends right after the request to show, before a frame has passed, so "opened" has not been
    // heard yet.
    void load_and_show() {
        network->load();
        step_seconds(2.0);
        network->show();
    }
    // This and the next helper are only for use while an overlay is open, as neither checks the
    // overlay or the node it finds.
    Label& countdown() const { return *network->overlay()->get_node_as<Label>("Countdown"); }
    Button& close_button() const { return *network->overlay()->get_node_as<Button>("Close"); }

    LogCapture log;
    SceneTree tree;
    Node& host = tree.root().make_child<Node>("Ads");
    std::unique_ptr<DesktopRewardedVideo> network =
        std::make_unique<DesktopRewardedVideo>(host, RewardedVideoSettings{}, DesktopRewardedVideo::Behaviour{});
    Button* play = nullptr;
    int play_presses = 0;
    std::vector<std::string> heard;
};

TEST_F(DesktopRewardedVideoTest, ALoadAnswersOnceAfterItsDelay) {
    network->load();
    network->load();  // the same load
    EXPECT_TRUE(heard.empty());
    step_seconds(1.9);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(network->has_video());
    // The default load time is 2 seconds: 114 frames were too few, and these 12 bring the total to
    // 126, past the 120 needed.
    step_seconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(network->has_video());
    // Five quiet seconds would bring out a second answer if the repeated load had started one of
    // its own.
    step_seconds(5.0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(DesktopRewardedVideo, WhereThereIsNoAdNetworkEveryLoadFails) {
    const struct {
        const char* project;
        const char* os;
        const char* heard;
    } cases[] = {
        {"{}", "Linux", "loaded"},
        {"{}", "Android", "loaded"},
        {R"({"ads/desktop_fails_to_load": true})", "Linux", "failed: no ad network (ads/desktop_fails_to_load is set)"},
        {"{}", "HTML5", "failed: no ad network in the browser build"},
    };
    for (const auto& c : cases) {
        SceneTree tree;
        Node& host = tree.root().make_child<Node>("Ads");
        DesktopRewardedVideo network(host, {},
                                     DesktopRewardedVideo::Behaviour::from_project(project_from(c.project), c.os));
        std::vector<std::string> heard;
        network.loaded.connect([&] { heard.emplace_back("loaded"); });
        network.failed_to_load.connect([&](const std::string& error) { heard.push_back("failed: " + error); });
        // Two rounds show that a failure does not stick and that a success does not use up the
        // next load. 121 frames are the 2 seconds of loading and one frame more.
        for (int attempt = 0; attempt < 2; ++attempt) {
            network.load();
            for (int i = 0; i < 121; ++i) tree.step(1.0 / 60.0);
        }
        EXPECT_EQ(heard, (std::vector<std::string>{c.heard, c.heard})) << c.project << " on " << c.os;
    }
}

TEST_F(DesktopRewardedVideoTest, AVideoWatchedToTheEndEarnsTheRewardAndClosesWhenThePlayerSaysSo) {
    load_and_show();
    RewardedVideoOverlay* overlay = network->overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), tree.current_scene());
    EXPECT_EQ(overlay->index_in_parent(), tree.current_scene()->child_count() - 1);
    // Showing uses the loaded video up, so another show would need another load.
    EXPECT_FALSE(network->has_video());
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});  // nothing from inside the request

    tree.step(1.0 / 60.0);
    EXPECT_EQ(heard.back(), "opened");
    EXPECT_EQ(countdown().text(), "5");
    tap({-500.0, 0.0});  // on the backdrop, over the screen's button
    tap({0.0, -60.0});   // on the video
    // The overlay keeps both taps from reaching the screen's button, even where it shows only its
    // backdrop.
    EXPECT_EQ(play_presses, 0);

    step_seconds(3.5);
    // About one and a half seconds of the five are left, and the countdown shows 2.
    EXPECT_EQ(countdown().text(), "2");
    // 3.5 and 1.4 seconds make 4.9, still short of the end, so no reward may have come. The next
    // 0.1 seconds, 6 frames, complete the five.
    step_seconds(1.4);
    EXPECT_EQ(heard.back(), "opened");
    step_seconds(0.1);
    EXPECT_EQ(heard.back(), "rewarded reward 1");
    EXPECT_EQ(countdown().text(), "Reward earned!");
    EXPECT_EQ(close_button().text(), "Close");

    step_seconds(3.0);  // the end card waits for the player
    tap(close_button().global_position());
    // The close is heard straight from the tap, without another frame; the overlay itself is
    // looked for only after one.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "rewarded reward 1", "closed"}));
    tree.step(1.0 / 60.0);
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_EQ(tree.current_scene()->child_count(), 1u);
}

TEST_F(DesktopRewardedVideoTest, ClosingEarlyEarnsNothing) {
    load_and_show();
    step_seconds(2.0);
    EXPECT_EQ(close_button().text(), "Skip (no reward)");
    tap(close_button().global_position());
    // Runs past the point where the full video would have ended, so a reward arriving late would
    // be caught.
    step_seconds(5.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(DesktopRewardedVideoTest, AVideoGoneWithItsScreenCountsAsClosed) {
    load_and_show();
    tree.step(1.0 / 60.0);
    // Replacing the screen takes the overlay with it, and "closed" is heard during that call.
    tree.set_current_scene(std::make_unique<Node2D>("Next"));
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(network->overlay(), nullptr);
}

TEST_F(DesktopRewardedVideoTest, ShowingWithoutAReadyVideoAnswersThatItMustLoadAgain) {
    network->show();
    // The failure is not given from inside show but on the next frame, so a caller may ask without
    // being called back at once.
    EXPECT_TRUE(heard.empty());
    tree.step(1.0 / 60.0);
    EXPECT_EQ(heard, std::vector<std::string>{"failed: no video is ready to show"});
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_TRUE(log.contains("Ads: desktop: no video is ready to show"));

    heard.clear();
    network->load();
    // With a load running, show neither fails nor opens anything; the only answer is the one the
    // load brings.
    network->show();  // the load under way is the answer
    step_seconds(2.1);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
}

TEST_F(DesktopRewardedVideoTest, TheStandInGoingFirstLeavesNothingThatCallsIt) {
    load_and_show();
    // Destroyed before the frame that would have reported "opened", so "loaded" stays the last
    // thing heard.
    network.reset();
    step_seconds(6.0);  // the video plays on, with no one to tell
    // The helpers reach the overlay through the network, which is gone, so the tap uses a fixed
    // point.
    tap({0.0, 310.0});
    tree.step(1.0 / 60.0);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
}

TEST(RewardedVideoSettings, AValueOfTheWrongKindKeepsItsDefaultAndSaysSo) {
    LogCapture log;
    const RewardedVideoSettings settings = RewardedVideoSettings::from_project(
        project_from(R"({"ads/rewarded_ad_unit_id": "unit-7", "ads/real_ads": "yes", "ads/child_directed": true,)"
                     R"( "ads/personalized": false, "ads/max_ad_content_rating": "X"})"));
    EXPECT_EQ(settings.ad_unit_id, "unit-7");
    // The text "yes" is not a boolean, so the default, true, stands. The valid settings beside it
    // are still taken.
    EXPECT_TRUE(settings.real_ads);
    EXPECT_TRUE(settings.child_directed);
    EXPECT_FALSE(settings.personalized);
    EXPECT_EQ(settings.max_ad_content_rating, "T");
    // The whole log is compared, so the three usable settings must not produce a line.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "Ads: the project setting ads/real_ads is not true or false; default used",
                  "Ads: the project setting ads/max_ad_content_rating is not one of G, PG, T, MA; T used"}));

    const DesktopRewardedVideo::Behaviour behaviour = DesktopRewardedVideo::Behaviour::from_project(
        project_from(R"({"ads/desktop_load_seconds": -1, "ads/desktop_video_seconds": 12})"), "Linux");
    // -1 lies outside 0 to 60 and falls back to 2 seconds, while 12 is within the range and is
    // kept.
    EXPECT_EQ(behaviour.load_seconds, 2.0);
    EXPECT_EQ(behaviour.video_seconds, 12.0);
    EXPECT_TRUE(log.contains(
        "Ads: the project setting ads/desktop_load_seconds is not a number of seconds from 0 to 60; default used"));
}

}  // namespace
}  // namespace orvik
