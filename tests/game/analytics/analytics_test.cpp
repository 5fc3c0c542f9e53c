/*
 * Sends events through the analytics service and checks the traces they can leave: calls to the
 * two clients, counters and marks in the data manager, and console lines. An event with an id
 * writes its line first; its type then decides which client events go out and which lifetime
 * counter rises. A counter that reaches a listed milestone sends a life_ event and leaves a mark
 * of the same name, and the easy and medium progress scores are worked out from such marks. No
 * score is sent until the tutorial_start mark exists, and a score that has its own mark is not
 * sent again. Because counters and marks live in the data manager, they work without clients and
 * carry over through a saved game.
 */
#include "game/analytics/analytics.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/class_registry.hpp"
#include "engine/json.hpp"
#include "engine/project_settings.hpp"
#include "engine/scene_loader.hpp"
#include "game/analytics/analytics_classes.hpp"
#include "plugins/desktop_app_events.hpp"
#include "plugins/desktop_game_analytics.hpp"
#include "tests/doubles/recording_app_events.hpp"
#include "tests/doubles/recording_game_analytics.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

constexpr const char* kGameKey = "game-key-1234";
// Distinctive text, because the desktop client test searches the journal and the console lines for
// it.
constexpr const char* kSecretKey = "s3cret-never-shown";

// A game world with the analytics service under the root, its clients recording into one
// list so the order across both clients shows.
struct AnalyticsWorld : testing::GameWorld {
    AnalyticsWorld() {
        use_settings(std::string(R"({"GameAnalytics/AndroidGAME_KEY": ")") + kGameKey +
                     R"(", "GameAnalytics/AndroidSECRET_KEY": ")" + kSecretKey +
                     R"(", "Facebook/FB_APP_ID": "fb-42"})");
        // The tree's present services are taken and put back with only the system and the settings
        // replaced, so the others stay as the base world set them. This has to happen before the
        // service is added, since it reads both when it starts.
        EngineServices services = tree.services();
        services.os = &os;
        services.settings = &settings;
        tree.set_services(services);
    }

    // The project settings are those of a project.json with this text.
    void use_settings(const std::string& json) {
        temp.write("project.json", json);
        // Assigned to the same object because the tree's services point at it. Starting from an
        // empty value keeps keys of an earlier text from lingering, which the tests of missing
        // keys depend on.
        settings = ProjectSettings();
        settings.load_file(temp / "project.json");
    }

    Analytics& start() {
        auto node = std::make_unique<Analytics>();
        // The clients are set before the node enters the tree, so they are initialised by the
        // start and the clear below removes those calls. Tests that look at the initialisation
        // build the node themselves.
        node->set_clients(std::make_unique<RecordingGameAnalytics>(calls), std::make_unique<RecordingAppEvents>(calls));
        Analytics& service = tree.root().add_child(std::move(node));
        calls->clear();  // the clients' initialisation is checked on its own
        log.clear();
        return service;
    }

    // Each call as "kind id": the event id of design events, the dictionary of the others.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const RecordedCall& call : *calls) {
            // A craft milestone reads "design life_craft_1", while a call of another kind shows
            // its whole data, such as app_event {"name":"AdImpression"}.
            const std::string what = call.kind == "design" ? call.data.get("eventId").as_text()
                                                           : to_json(Variant::new_dictionary(call.data));
            out.push_back(call.kind + " " + what);
        }
        return out;
    }
    // Leaves out business, purchase and app_event calls, so a test that needs the order across
    // both clients has to use sent().
    std::vector<std::string> design_ids() const {
        std::vector<std::string> out;
        for (const RecordedCall& call : *calls) {
            if (call.kind == "design") out.push_back(call.data.get("eventId").as_text());
        }
        return out;
    }
    // The data that would be saved, as JSON text, so that two states can be compared as strings.
    std::string temp_data() const { return to_json(Variant(data_manager.data_to_save())); }
    // A counter is an entry under event_lifetime, named by its id, with the number in its field
    // "count".
    const Variant& count_of(const std::string& counter_id) const {
        return data_manager.get_temp_data("event_lifetime", counter_id)->get("count");
    }
    // A mark is set when its entry has the key "use"; the value behind the key is not looked at.
    bool mark(const std::string& id) const { return data_manager.get_temp_data("event_use_save", id)->has("use"); }
    // Writes the entry that mark() reads, so a test can begin at a later point of the game without
    // sending the events that lead there.
    void set_mark(const std::string& id) {
        auto use = std::make_shared<Dictionary>();
        use->set("use", true);
        data_manager.add_temp_data("event_use_save", id, use);
    }

    // The system's name is part of the settings keys that are read: with "Android" they are
    // GameAnalytics/AndroidGAME_KEY and GameAnalytics/AndroidSECRET_KEY.
    RecordingOs os{"Android"};
    ProjectSettings settings;
    // Held by shared_ptr because the tree that holds the clients belongs to the base and is
    // destroyed after this member.
    std::shared_ptr<RecordedCalls> calls = std::make_shared<RecordedCalls>();
};

// For tests that need one world with both keys set. Tests that need several worlds or other
// settings create an AnalyticsWorld themselves.
class AnalyticsTest : public ::testing::Test, public AnalyticsWorld {};

// Price and currency are fixed at usable values, so the cents alone decide whether a purchase can
// be reported. They are a Variant because the tests pass text, whole numbers and fractions.
Variant purchase_params(Variant cents) {
    Dictionary params;
    params.set("price", 4.99);
    params.set("cents", std::move(cents));
    params.set("currency", "PLN");
    return Variant::new_dictionary(std::move(params));
}

TEST_F(AnalyticsTest, StartInitialisesTheClientsFromTheProjectSettingsOfTheSystem) {
    auto node = std::make_unique<Analytics>();
    node->set_clients(std::make_unique<RecordingGameAnalytics>(calls), std::make_unique<RecordingAppEvents>(calls));
    EXPECT_TRUE(calls->empty());  // not before the service starts
    Analytics& service = tree.root().add_child(std::move(node));
    EXPECT_EQ(sent(), (std::vector<std::string>{
                          R"(game_analytics_initialize {"game_key":"game-key-1234","secret_key":"s3cret-never-shown"})",
                          R"(app_events_initialize {"application_id":"fb-42"})"}));
    EXPECT_TRUE(log.lines().empty());
    // Once started, the service can be found through the data manager.
    EXPECT_EQ(&service, Analytics::of(data_manager));

    // Clients handed over after the start, as the app does, are initialised at once.
    calls->clear();
    // A null app-events client is accepted and simply gives no call, which leaves the one of the
    // other client.
    service.set_clients(std::make_unique<RecordingGameAnalytics>(calls), nullptr);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(calls->front().kind, "game_analytics_initialize");
}

TEST(AnalyticsStart, WithoutBothKeysItSaysSoAndDoesNotInitialiseButStillCounts) {
    // In order: no keys, each key without the other, an empty secret, a number where text is
    // needed, the keys of another system, and a path with an extra slash.
    const char* cases[] = {
        R"({})",
        R"({"GameAnalytics/AndroidGAME_KEY": "g"})",
        R"({"GameAnalytics/AndroidSECRET_KEY": "s"})",
        R"({"GameAnalytics/AndroidGAME_KEY": "g", "GameAnalytics/AndroidSECRET_KEY": ""})",
        R"({"GameAnalytics/AndroidGAME_KEY": "g", "GameAnalytics/AndroidSECRET_KEY": 5})",
        R"({"GameAnalytics/HTML5GAME_KEY": "g", "GameAnalytics/HTML5SECRET_KEY": "s"})",
        R"({"GameAnalytics/Android/GAME_KEY": "g", "GameAnalytics/Android/SECRET_KEY": "s"})",
    };
    for (const char* settings : cases) {
        SCOPED_TRACE(settings);
        AnalyticsWorld world;
        // Replaces the valid keys loaded by the constructor. It has to come before the service is
        // added, because the start is when they are read.
        world.use_settings(settings);
        auto node = std::make_unique<Analytics>();
        node->set_clients(std::make_unique<RecordingGameAnalytics>(world.calls),
                          std::make_unique<RecordingAppEvents>(world.calls));
        Analytics& service = world.tree.root().add_child(std::move(node));
        EXPECT_EQ(world.log.lines(), std::vector<std::string>{"Project settings have no keys for GameAnalytics!"});
        // The application id is not required: the app-events client starts without one.
        EXPECT_EQ(world.sent(), std::vector<std::string>{R"(app_events_initialize {"application_id":""})"});

        service.send_event(EventType::craft, "wood_board");
        // The first craft is already a milestone, so one event is enough to see both the counter
        // and its mark.
        EXPECT_EQ(world.count_of("craft_life"), Variant(1));
        EXPECT_TRUE(world.mark("life_craft_1"));
    }
}

TEST_F(AnalyticsTest, WithoutClientsItCountsMarksAndWritesTheSameConsoleLines) {
    Analytics& service = tree.root().make_child<Analytics>();
    EXPECT_TRUE(log.lines().empty());  // no client to initialise
    service.send_event(EventType::tutorial_start, "tutorial_start");
    service.send_event(EventType::build_end, "dom");
    EXPECT_EQ(count_of("build_complete_life"), Variant(1));
    EXPECT_TRUE(mark("life_build_complete_1"));
    // The scores of 0 follow from the first event; the build adds only its own line.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"send event: tutorial_start", "Send easy progress event: easy_progress_0",
                                        "Send medium progress event: medium_progress_0", "send event: dom"}));
}

TEST_F(AnalyticsTest, AnEmptyIdDoesNothingAtAll) {
    Analytics& service = start();
    set_mark("tutorial_start");  // scores would be sent by any call that got through
    // Compared as a whole at the end, because a counter could change without a call or a console
    // line to show it.
    const std::string before = temp_data();
    // Valid purchase parameters go with each type from 0 to 18, so that nothing but the empty id
    // can be what stops the event.
    for (int type = 0; type <= 18; ++type) service.send_event(type, "", purchase_params(499));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(temp_data(), before);
}

TEST_F(AnalyticsTest, TutorialStartMarksItAndSendsBothScoresOfZeroOnce) {
    Analytics& service = start();
    service.send_event(EventType::tutorial_start, "tutorial_start");
    EXPECT_TRUE(mark("tutorial_start"));
    // The event's own id appears in the console but is not sent as a design event; only the two
    // scores reach the client.
    EXPECT_EQ(design_ids(), (std::vector<std::string>{"easy_progress_0", "medium_progress_0"}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"send event: tutorial_start", "Send easy progress event: easy_progress_0",
                                        "Send medium progress event: medium_progress_0"}));
    EXPECT_TRUE(mark("easy_progress_0"));
    EXPECT_TRUE(mark("medium_progress_0"));

    calls->clear();
    log.clear();
    // Both scores of 0 now have their marks, so a later event does not send them a second time.
    service.send_event(EventType::normal, "Surprise Opened");
    EXPECT_EQ(design_ids(), std::vector<std::string>{"Surprise Opened"});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"send event: Surprise Opened"});
}

TEST_F(AnalyticsTest, BeforeTheTutorialStartsCountersWorkButNoScoreIsSent) {
    Analytics& service = start();
    // With the tutorial_start mark in place this event would send easy_progress_1; without it no
    // score goes out and none is marked, while the counters of the events below work as usual.
    service.send_event(EventType::tutorial_complete, "tutorial_complete");
    service.send_event(EventType::get_crops, "marchewka");
    service.send_event(EventType::get_crops, "marchewka");
    EXPECT_EQ(design_ids(), (std::vector<std::string>{"life_get_crops_1", "life_get_crops_2"}));
    EXPECT_FALSE(mark("easy_progress_0"));
    EXPECT_FALSE(mark("easy_progress_2"));
}

TEST_F(AnalyticsTest, CraftingCountsAndSendsOnlyTheMilestonesNeverItsId) {
    Analytics& service = start();
    std::vector<std::string> sent_by_21st;
    for (int n = 1; n <= 100; ++n) {
        // Cleared just before event 21, so the list taken in this round holds what event 21 sent,
        // which is nothing, and the list after the loop holds events 21 to 100 with their
        // milestones 30, 50 and 100.
        if (n == 21) calls->clear();
        service.send_event(EventType::craft, "wood_board");
        if (n == 20) {
            EXPECT_EQ(design_ids().back(), "life_craft_20");
        }
        if (n == 21) sent_by_21st = design_ids();
    }
    EXPECT_TRUE(sent_by_21st.empty());
    EXPECT_EQ(design_ids(), (std::vector<std::string>{"life_craft_30", "life_craft_50", "life_craft_100"}));
    EXPECT_EQ(count_of("craft_life"), Variant(100));
    EXPECT_TRUE(mark("life_craft_20"));
    EXPECT_FALSE(mark("life_craft_21"));
}

TEST_F(AnalyticsTest, AStoredLifetimeCountThatIsNoNumberIsToldAndCountedAgainFromZero) {
    Analytics& service = start();
    // Text that looks like a number, a null and a list. The "12" is not read as 12: the count
    // falls back to 0 and the event raises it to 1.
    for (const char* stored : {R"({"count":"12"})", R"({"count":null})", R"({"count":[]})"}) {
        SCOPED_TRACE(stored);
        data_manager.add_temp_data("event_lifetime", "craft_life", parse_json(stored)->as_dictionary());
        log.clear();
        service.send_event(EventType::craft, "wood_board");
        EXPECT_EQ(count_of("craft_life"), Variant(1));
        EXPECT_TRUE(log.contains("Analytics: the stored lifetime count of \"craft_life\" is " +
                                 parse_json(stored)->as_dictionary()->get("count").to_text() +
                                 ", not a number; it counts again from 0"));
    }
}

TEST_F(AnalyticsTest, EachTypeSendsItsEventsAndFeedsItsCounter) {
    // The types are plain numbers, so the table can hold -1 as well. Types 3, 5, 14, 18 and -1
    // reach no client and no counter here, yet still write their console line. Some types build
    // the id from the one given, as 6 makes buy_x from x, while others, such as 1, send only their
    // milestone.
    const struct {
        int type;
        std::vector<std::string> sent;
        const char* counter;  // the lifetime counter id that reaches 1, or none
    } cases[] = {
        // tutorial_start (13) has a test of its own
        {0, {"design x"}, nullptr},
        {1, {"design life_craft_1"}, "craft_life"},
        {2, {"design life_mission_count_1"}, "mission_count_life"},
        {3, {}, nullptr},
        {5, {}, nullptr},
        {6, {"design buy_x"}, nullptr},
        {7, {"design sell_x"}, nullptr},
        {8,
         {"design ad_impression", R"(app_event {"name":"AdImpression"})", "design life_ad_impression_1"},
         "ad_impression_life"},
        {9, {"design ad_bonus", "design life_ad_bonus_1"}, "ad_bonus_life"},
        {10, {"design build_start_x"}, nullptr},
        {11, {"design build_complete_x", "design life_build_complete_1"}, "build_complete_life"},
        {12, {"design ad_multiple", "design life_ad_multiple_1"}, "ad_multiple_life"},
        {14, {}, nullptr},
        {15, {"design life_get_crops_1"}, "get_crops_life"},
        {16, {"design life_get_drop_1"}, "get_drop_life"},
        {17, {"design life_use_item_1"}, "use_item_life"},
        {18, {}, nullptr},
        {-1, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // A new world for each row, since a counter or mark left by the row before would change
        // which milestone is reached.
        AnalyticsWorld world;
        Analytics& service = world.start();
        service.send_event(c.type, "x");
        EXPECT_EQ(world.sent(), c.sent);
        EXPECT_EQ(world.log.lines(), std::vector<std::string>{"send event: x"});
        // The group is created by the first counter, so it stays null for types that count
        // nothing. Where a counter is expected, a size of 1 shows that no other was raised with
        // it.
        const Variant& lifetime = world.data_manager.data_to_save()->get("event_lifetime");
        if (c.counter) {
            EXPECT_EQ(world.count_of(c.counter), Variant(1));
            EXPECT_EQ(lifetime.as_dictionary()->size(), 1u);
        } else {
            EXPECT_TRUE(lifetime.is_null());
        }
    }
}

TEST_F(AnalyticsTest, APurchaseSendsTheBusinessEventTheMilestoneAndThePurchaseInThatOrder) {
    Analytics& service = start();
    service.send_event(EventType::purchase, "pack_small", purchase_params("499"));
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"(business {"currency":"PLN","amount":499,"itemType":"shop_item","itemId":"pack_small","cartType":"shop"})",
            "design life_purchase_1", R"(purchase {"price":4.99,"currency":"PLN"})"}));
    // The cents were passed as the text "499" and have to arrive as an integer.
    EXPECT_TRUE(calls->front().data.get("amount").is_int());

    // The cents may come as a number too; the list of milestones ends at 15.
    for (int n = 2; n <= 15; ++n) service.send_event(EventType::purchase, "pack_small", purchase_params(499));
    EXPECT_EQ(design_ids().back(), "life_purchase_15");
    calls->clear();
    // A real without a fraction is accepted as cents: 1999.0 becomes the amount 1999. This is
    // purchase 16, past the last milestone, so no life_ event stands between the two purchase
    // calls.
    service.send_event(EventType::purchase, "pack_big", purchase_params(Variant(1999.0)));
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"(business {"currency":"PLN","amount":1999,"itemType":"shop_item","itemId":"pack_big","cartType":"shop"})",
            R"(purchase {"price":4.99,"currency":"PLN"})"}));
    EXPECT_EQ(count_of("purchase_life"), Variant(16));
}

TEST_F(AnalyticsTest, APurchaseWithoutItsPriceIsCountedButSendsNoMadeUpAmount) {
    Analytics& service = start();
    // No parameters at all, cents with a decimal comma, cents with a fraction, a negative number
    // and empty text. None of them can be reported as an amount in whole cents.
    const Variant cases[] = {Variant(), purchase_params("4,99"), purchase_params(Variant(4.99)), purchase_params(-5),
                             purchase_params("")};
    for (const Variant& params : cases) service.send_event(EventType::purchase, "pack_small", params);
    Variant no_currency = purchase_params(499);
    // Here the cents are valid and only the currency is empty, which is enough to hold back both
    // purchase calls.
    no_currency.as_dictionary()->set("currency", "");
    service.send_event(EventType::purchase, "pack_small", no_currency);

    EXPECT_EQ(design_ids(), (std::vector<std::string>{"life_purchase_1", "life_purchase_2", "life_purchase_3",
                                                      "life_purchase_4", "life_purchase_5", "life_purchase_6"}));
    // Five cases and the one without a currency give six counts, each of them a milestone, so all
    // six calls are design events.
    EXPECT_EQ(sent().size(), 6u);  // no business event, no app purchase
    EXPECT_TRUE(log.contains("Analytics: purchase pack_small has no price, cents or currency"));
}

TEST_F(AnalyticsTest, BuildingSendsNothingButRunsTheProgressCheck) {
    Analytics& service = start();
    set_mark("tutorial_start");  // as the tutorial scene sets it
    service.send_event(EventType::building, "dom");
    // Both come from the progress check, which finds no milestones yet and gives 0; the id "dom"
    // appears only in the console.
    EXPECT_EQ(design_ids(), (std::vector<std::string>{"easy_progress_0", "medium_progress_0"}));
    EXPECT_EQ(log.lines().front(), "send event: dom");
}

TEST_F(AnalyticsTest, ScoresCountTheMilestoneMarksAndMaySkipValues) {
    Analytics& service = start();
    service.send_event(EventType::tutorial_start, "tutorial_start");
    for (int n = 0; n < 20; ++n) service.send_event(EventType::craft, "patyk");
    for (int n = 0; n < 2; ++n) service.send_event(EventType::mission, "m1");
    calls->clear();
    log.clear();

    // The crafts and missions above sent no score in between, as the missing marks checked below
    // show. Easy therefore goes straight from 0 to 3, and the values 1 and 2 are neither sent nor
    // marked.
    service.send_event(EventType::tutorial_complete, "tutorial_complete");
    EXPECT_EQ(design_ids(), std::vector<std::string>{"easy_progress_3"});  // medium stays at 0, already sent
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"send event: tutorial_complete", "Send easy progress event: easy_progress_3"}));
    EXPECT_FALSE(mark("easy_progress_1"));
    EXPECT_FALSE(mark("easy_progress_2"));

    // Three builds reach both the easy and the medium building marks; easy comes first.
    calls->clear();
    // The first build lifts easy to 4, the second changes neither score, and the third lifts
    // medium to 1. Each score follows the milestone of the build that caused it.
    for (int n = 0; n < 3; ++n) service.send_event(EventType::build_end, "dom");
    EXPECT_EQ(design_ids(),
              (std::vector<std::string>{"build_complete_dom", "life_build_complete_1", "easy_progress_4",
                                        "build_complete_dom", "life_build_complete_2", "build_complete_dom",
                                        "life_build_complete_3", "medium_progress_1"}));
}

TEST(AnalyticsScores, TutorialCompleteWithoutMilestonesGivesEasyOne) {
    AnalyticsWorld world;
    Analytics& service = world.start();
    world.set_mark("tutorial_start");
    // Marked as already sent, so that only the easy score can go out. Completing the tutorial adds
    // one by itself, which makes it 1 instead of 0.
    world.set_mark("medium_progress_0");
    service.send_event(EventType::tutorial_complete, "tutorial_complete");
    EXPECT_EQ(world.design_ids(), std::vector<std::string>{"easy_progress_1"});
}

TEST(AnalyticsSaves, CountersGoOnFromASavedSlotAndIdsShowNoFraction) {
    std::string stage_file;
    {
        AnalyticsWorld first;
        Analytics& service = first.start();
        // Nineteen crafts stop one short of the milestone at 20, so the first craft after loading
        // has to reach it.
        for (int n = 0; n < 19; ++n) service.send_event(EventType::craft, "patyk");
        first.stages.first_start();
        first.stages.save_game();
        // The first world ends with this block, so the text of the save file is all that passes to
        // the second.
        stage_file = first.read_file("dane_etapy.save");
    }
    AnalyticsWorld next;
    // The file has to be in place before first_start() loads it, and the service is added after
    // that, so it meets the restored counters.
    next.write_file("dane_etapy.save", stage_file);
    next.stages.first_start();
    Analytics& service = next.start();
    // The stored count comes back as a real. Asserted first, because the test only means something
    // then: 19.0 plus 1 has to give the id life_craft_20, with no decimal part.
    ASSERT_TRUE(next.count_of("craft_life").is_real());
    service.send_event(EventType::craft, "patyk");
    EXPECT_EQ(next.design_ids(), std::vector<std::string>{"life_craft_20"});
    EXPECT_TRUE(next.mark("life_craft_20"));
    EXPECT_EQ(next.count_of("craft_life"), Variant(20));
    // Milestones reached before the save are not sent again.
    EXPECT_TRUE(next.mark("life_craft_10"));
}

TEST_F(AnalyticsTest, TheDesktopClientsWriteEveryEventAndNeverTheSecretKey) {
    // A fixed clock makes the time in every journal line known; hour, minute and second are
    // padded, so 9, 5 and 2 become 09:05:02.
    os.set_local_date_time({2024, 3, 7, 9, 5, 2, 4});
    auto node = std::make_unique<Analytics>();
    // These clients write to a journal file instead of the calls list, so start() is not used and
    // the file is what gets compared.
    node->set_clients(std::make_unique<DesktopGameAnalytics>(files, os), std::make_unique<DesktopAppEvents>(files, os));
    Analytics& service = tree.root().add_child(std::move(node));
    service.send_event(EventType::ads_impression, "ads_impression");
    service.send_event(EventType::purchase, "pack_small", purchase_params("499"));

    const std::string journal = read_file("analytics.jsonl");
    EXPECT_EQ(
        journal,
        R"({"client":"game_analytics","event":"design","data":{"eventId":"ad_impression"},"time":"2024-03-07 09:05:02"})"
        "\n"
        R"({"client":"app_events","event":"app_event","data":{"name":"AdImpression"},"time":"2024-03-07 09:05:02"})"
        "\n"
        R"({"client":"game_analytics","event":"design","data":{"eventId":"life_ad_impression_1"},"time":"2024-03-07 09:05:02"})"
        "\n"
        R"({"client":"game_analytics","event":"business","data":{"currency":"PLN","amount":499,"itemType":"shop_item","itemId":"pack_small","cartType":"shop"},"time":"2024-03-07 09:05:02"})"
        "\n"
        R"({"client":"game_analytics","event":"design","data":{"eventId":"life_purchase_1"},"time":"2024-03-07 09:05:02"})"
        "\n"
        R"({"client":"app_events","event":"purchase","data":{"price":4.99,"currency":"PLN"},"time":"2024-03-07 09:05:02"})"
        "\n");
    // The journal begins with the first event: the initialisation, which is given the key, leaves
    // no line of its own.
    EXPECT_EQ(journal.find(kSecretKey), std::string::npos);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kSecretKey), std::string::npos) << line;
}

TEST_F(AnalyticsTest, ScenesAndTheRunnerReachSendEventByName) {
    ClassRegistry services;
    // Registering the class lets a scene file create the service and lets callers look up its
    // methods by name.
    register_analytics_classes(services);
    SceneLoader content(services, ORVIK_SOURCE_DIR "/content");
    std::vector<ContentError> errors;
    std::unique_ptr<Node> global = content.instantiate("scenes/globals/analytics.json", &errors);
    // Every content error is reported before the assertion below ends the test, so a scene that
    // does not load shows its reasons.
    for (const ContentError& error : errors) ADD_FAILURE() << error.to_text();
    ASSERT_NE(dynamic_cast<Analytics*>(global.get()), nullptr);
    EXPECT_EQ(global->name(), "Analytics");

    // A second service, separate from the one made from the scene, which is never added to the
    // tree.
    Analytics& service = start();
    const MethodInfo* send_event = services.find_method(*services.find_for(service), "send_event");
    ASSERT_NE(send_event, nullptr);
    // The type comes as a real, and 6.0 has to be taken as type 6, whose event puts buy_ before
    // the id.
    send_event->call(service, {Variant(6.0), Variant("seeds")});
    // 6e12 is beyond the range of a 32-bit int, so it must not be cut down to a number that
    // happens to be a type.
    send_event->call(service, {Variant(6e12), Variant("seeds")});  // no type: nothing sent
    // A call without arguments has neither type nor id and ends without sending anything.
    send_event->call(service, {});
    EXPECT_EQ(design_ids(), std::vector<std::string>{"buy_seeds"});
}

}  // namespace
}  // namespace orvik
