/*
 * Checks which web addresses may be opened, and how RecordingOs and DesktopOs act on them and
 * report the screen, name and date. One table of addresses drives both the bare check and
 * RecordingOs, so the two must agree on each row. For DesktopOs a small script takes the place of
 * xdg-open on PATH and writes what it received to a file. The opener runs as a separate process,
 * so the test polls for that file. Captured log lines tell a refusal, a failed start and a
 * log-only run apart.
 */
#include "engine/os.hpp"

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

#include "engine/log.hpp"
#include "tests/doubles/recording_os.hpp"

namespace orvik {
namespace {

struct UrlCase {
    const char* url;
    bool openable;
};

const UrlCase url_cases[] = {
    {"https://example.com/orvik", true},
    {"http://example.com", true},
    {"HTTPS://example.com/a?b=1&c=$(id)'\"`", true},  // no shell sees it, so this is harmless
    {"https://example.com/zażółć", true},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"ftp://example.com", false},
    {"https://x; rm -rf /", false},
    {"https://example.com/\tx", false},
    {"https://example.com/\nOs: fake line", false},
    {"https://example.com/\x7f", false},
    {"https://", false},
    {"https:///etc/passwd", false},
    {" https://example.com", false},
    {"-https://example.com", false},
    {"", false},
};

TEST(OsTest, OnlyPlainWebAddressesAreOpenable) {
    for (const UrlCase& c : url_cases) EXPECT_EQ(Os::is_openable_url(c.url), c.openable) << c.url;
}

TEST(OsTest, RecordingOsRecordsAcceptedAddressesAndLogsRefusals) {
    RecordingOs os;
    LogCapture log;
    std::vector<std::string> expected;
    for (const UrlCase& c : url_cases) {
        EXPECT_EQ(os.open_url(c.url), c.openable) << c.url;
        // Built in table order, so a refused address that was recorded, or a changed order, fails
        // the comparison below.
        if (c.openable) expected.emplace_back(c.url);
    }
    EXPECT_EQ(os.opened_urls(), expected);
    EXPECT_TRUE(log.contains("Os: refusing to open URL javascript:alert(1)"));
    EXPECT_TRUE(log.contains("Os: refusing to open URL https://x; rm -rf /"));
    // A line end in the address is escaped, so it cannot fake a console line.
    EXPECT_TRUE(log.contains("Os: refusing to open URL https://example.com/\\x0AOs: fake line"));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(OsTest, RecordingOsReportsWhatItWasGiven) {
    RecordingOs os("Android");
    EXPECT_EQ(os.name(), "Android");
    EXPECT_EQ(os.screen_width(), 1280);
    EXPECT_EQ(os.screen_height(), 720);
    os.set_name("HTML5");
    os.set_screen_size(1920, 1080);
    const LocalDateTime date{2024, 3, 5, 9, 7, 30, 2};
    os.set_local_date_time(date);
    EXPECT_EQ(os.name(), "HTML5");
    EXPECT_EQ(os.screen_width(), 1920);
    EXPECT_EQ(os.screen_height(), 1080);
    const LocalDateTime got = os.local_date_time();
    EXPECT_EQ((std::array{got.year, got.month, got.day, got.hour, got.minute, got.second, got.weekday}),
              (std::array{2024, 3, 5, 9, 7, 30, 2}));
}

// Day of the week of a Gregorian date, 0 = Sunday.
int weekday_of(int year, int month, int day) {
    // Indexed by month - 1, so the month must be 1 to 12.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as part of the year before, so that a leap day affects only the
    // dates after it.
    if (month < 3) year -= 1;
    // For 5 March 2024: 2024 + 506 - 20 + 5 + 2 + 5 = 2522, and 2522 % 7 = 2, a Tuesday.
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

TEST(OsTest, DesktopOsNameScreenAndDate) {
    EXPECT_EQ(DesktopOs().name(), "Linux");
    const DesktopOs os("HTML5");
    EXPECT_EQ(os.name(), "HTML5");
    EXPECT_EQ(os.screen_width(), 1280);
    EXPECT_EQ(os.screen_height(), 720);

    const LocalDateTime now = os.local_date_time();
    // The date comes from the real clock, so the test can check ranges but no fixed values.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.minute, 59);
    // 60 is allowed because a leap second can be reported that way.
    EXPECT_LE(now.second, 60);
    EXPECT_EQ(now.weekday, weekday_of(now.year, now.month, now.day));
}

// Puts a stand-in xdg-open first on PATH for the lifetime of the fixture.
class DesktopOsOpenTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("orvik_os_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const char* path = std::getenv("PATH");
        // Copied into a string, because a later setenv may invalidate the pointer from getenv.
        old_path_ = path != nullptr ? path : "";
    }
    void TearDown() override {
        ::setenv("PATH", old_path_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    void install_opener() {
        const std::filesystem::path script = dir_ / "xdg-open";
        // The script writes the argument count and the first argument to a temporary name and then
        // renames it, so the polling test cannot read a half-written file. The stream is a
        // temporary that closes at the end of this statement, before the script is run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
        // Adds the execute permission, without which the script could not be started.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        ::setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
    }
    std::string wait_for_output() const {
        const std::filesystem::path out = dir_ / "xdg-open.out";
        // Waits about ten seconds at most (1000 times 10 ms). If the file never appears, the
        // stream fails to open and the result is an empty string, so the test fails instead of
        // hanging.
        for (int i = 0; i < 1000 && !std::filesystem::exists(out); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path dir_;
    std::string old_path_;
};

TEST_F(DesktopOsOpenTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    install_opener();
    DesktopOs os;
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}pwned)'\"`x`";
    ASSERT_TRUE(os.open_url(url));
    // The leading 1 is the argument count; the address must follow unchanged, with its quotes and
    // "&".
    EXPECT_EQ(wait_for_output(), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopOsOpenTest, ScriptedRunOnlyLogsTheAddress) {
    install_opener();
    DesktopOs os("Linux", DesktopOs::Browser::LogOnly);
    LogCapture log;
    EXPECT_TRUE(os.open_url("https://example.com/store"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Os: open URL https://example.com/store"});
}

TEST_F(DesktopOsOpenTest, RefusedAddressStartsNothing) {
    install_opener();
    DesktopOs os;
    LogCapture log;
    EXPECT_FALSE(os.open_url("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("Os: refusing to open URL file:///etc/passwd"));
}

TEST_F(DesktopOsOpenTest, MissingOpenerIsReportedNotFatal) {
    ::setenv("PATH", dir_.c_str(), 1);
    // PATH now holds just the fixture's folder and no opener was installed there, so the start has
    // to fail.
    DesktopOs os;
    LogCapture log;
    EXPECT_FALSE(os.open_url("https://example.com"));
    EXPECT_TRUE(log.contains("Os: cannot start xdg-open"));
}

}  // namespace
}  // namespace orvik
