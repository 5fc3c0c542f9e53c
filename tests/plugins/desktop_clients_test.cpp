/*
 * Runs two analytics clients over one shared data folder and checks what lands in the event file.
 * Calls alternate between the clients, the file is parsed back line by line, and each record is
 * cut down to its client, event and data before the order is compared.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "plugins/desktop_app_events.hpp"
#include "plugins/desktop_game_analytics.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

// Every line of the event file, parsed.
std::vector<Dictionary> journal_lines(const testing::TempDir& temp) {
    std::vector<Dictionary> lines;
    std::istringstream text(temp.read("data/analytics.jsonl"));
    for (std::string line; std::getline(text, line);) {
        const std::optional<Variant> parsed = parse_json(line);
        EXPECT_TRUE(parsed && parsed->is_dictionary()) << line;
        // A line that does not parse is reported above and then skipped, so the lines after it are
        // still returned and the list is shorter than the file.
        if (parsed && parsed->is_dictionary()) lines.push_back(*parsed->as_dictionary());
    }
    return lines;
}

// Leaves the time out, so the expected texts do not depend on the clock.
std::string summary(const Dictionary& line) {
    return line.get("client").as_text() + " " + line.get("event").as_text() + " " + line.get("data").to_text();
}

TEST(DesktopAnalyticsClients, BothWriteTheirEventsToTheOneFileInTheOrderTheyCame) {
    testing::TempDir temp;
    Files files(temp / "data", temp / "shared");
    RecordingOs os;
    DesktopGameAnalytics game_analytics(files, os);
    DesktopAppEvents app_events(files, os);

    game_analytics.initialize("game-key", "secret-key");
    app_events.initialize("fb-1");
    EXPECT_EQ(game_analytics.game_key(), "game-key");
    EXPECT_EQ(app_events.application_id(), "fb-1");

    Dictionary design;
    design.set("eventId", "buy_seeds");
    Dictionary business;
    business.set("currency", "EUR");
    business.set("amount", 199);
    // The clients take turns, so one that held its events back until later would show up as a
    // wrong order.
    game_analytics.design_event(design);
    app_events.log_event("AdImpression");
    game_analytics.business_event(business);
    app_events.log_purchase(1.99, "EUR");

    std::vector<std::string> got;
    for (const Dictionary& line : journal_lines(temp)) got.push_back(summary(line));
    EXPECT_EQ(got, (std::vector<std::string>{
                       R"(game_analytics design {"eventId":"buy_seeds"})",
                       R"(app_events app_event {"name":"AdImpression"})",
                       R"(game_analytics business {"currency":"EUR","amount":199})",
                       R"(app_events purchase {"price":1.99,"currency":"EUR"})",
                   }));
    // The secret was handed to initialize above; no part of the file may contain it.
    EXPECT_EQ(temp.read("data/analytics.jsonl").find("secret-key"), std::string::npos);
}

}  // namespace
}  // namespace orvik
