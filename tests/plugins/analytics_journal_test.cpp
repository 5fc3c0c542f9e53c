/*
 * Drives the journal against a real temporary folder, a settable clock and captured log lines,
 * then reads the file back as raw text. One case pins the exact bytes of each record, with older
 * content still in front of them. The other pins what happens when the path cannot be written.
 */
#include "plugins/analytics_journal.hpp"

#include <gtest/gtest.h>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

TEST(AnalyticsJournal, AppendsOneParsableLinePerEventAfterWhatTheFileHeld) {
    testing::TempDir temp;
    temp.write("data/analytics.jsonl", "{\"earlier\":\"run\"}\n");
    Files files(temp / "data", temp / "shared");
    RecordingOs os;
    // The seventh value, 3 here and 4 below, does not appear in the written time text.
    os.set_local_date_time({2025, 12, 31, 23, 59, 58, 3});
    AnalyticsJournal journal(files, os);
    Dictionary data;
    data.set("eventId", "ad_bonus");
    journal.append("game_analytics", "design", data);
    // Moving the clock between the appends shows that the time is taken at each append, not once
    // at construction.
    os.set_local_date_time({2026, 1, 1, 0, 0, 1, 4});
    journal.append("app_events", "app_event", Dictionary());

    const std::string text = temp.read("data/analytics.jsonl");
    EXPECT_EQ(
        text,
        "{\"earlier\":\"run\"}\n"
        R"({"client":"game_analytics","event":"design","data":{"eventId":"ad_bonus"},"time":"2025-12-31 23:59:58"})"
        "\n"
        R"({"client":"app_events","event":"app_event","data":{},"time":"2026-01-01 00:00:01"})"
        "\n");
    // The slice drops the earlier run's line but still holds both new records; the first of them
    // is expected back.
    const std::optional<Variant> first = parse_json(text.substr(text.find('\n') + 1));
    ASSERT_TRUE(first && first->is_dictionary());
    EXPECT_EQ(first->as_dictionary()->get("data").as_dictionary()->get("eventId"), Variant("ad_bonus"));
}

TEST(AnalyticsJournal, AFileThatCannotBeWrittenIsReportedOnceAndNothingElseHappens) {
    testing::TempDir temp;
    // A plain file takes the folder's name, so nothing can be created below it and both appends
    // fail.
    temp.write("data", "a file where the data folder should be");
    Files files(temp / "data", temp / "shared");
    RecordingOs os;
    AnalyticsJournal journal(files, os);
    LogCapture log;
    journal.append("game_analytics", "design", Dictionary());
    journal.append("game_analytics", "design", Dictionary());
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"Analytics: cannot write " + (temp / "data/analytics.jsonl").string()});
}

}  // namespace
}  // namespace orvik
