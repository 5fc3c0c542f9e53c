/*
 * Checks where log lines go: to standard output while no LogCapture is alive, otherwise to the
 * most recently started capture still alive. Captures may end in any order without disturbing the
 * others. Several tests also capture standard output, to prove that captured lines are not printed
 * as well.
 */
#include "engine/log.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace orvik {
namespace {

TEST(LogTest, PrintsLineAndNewlineWhenNothingCaptures) {
    testing::internal::CaptureStdout();
    log::line("ItemData: save");
    // An empty line still prints its line end, which is the second \n expected below.
    log::line("");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ItemData: save\n\n");
}

TEST(LogTest, CaptureCollectsInsteadOfPrinting) {
    testing::internal::CaptureStdout();
    {
        LogCapture capture;
        log::line("ItemData: load");
        log::line("ItemData: save");
        EXPECT_EQ(capture.lines(), (std::vector<std::string>{"ItemData: load", "ItemData: save"}));
        EXPECT_TRUE(capture.contains("ItemData: save"));
        // A part of a line is enough: "Data: lo" sits inside "ItemData: load".
        EXPECT_TRUE(capture.contains("Data: lo"));
        EXPECT_FALSE(capture.contains("UseData"));
        capture.clear();
        EXPECT_TRUE(capture.lines().empty());
    }
    // The capture ended with its block, so this line is printed again, and it is the only one
    // standard output receives.
    log::line("after");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "after\n");
}

TEST(LogTest, InnermostCaptureWinsAndOuterResumesAfterIt) {
    LogCapture outer;
    log::line("one");
    {
        LogCapture inner;
        log::line("two");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"two"});
    }
    log::line("three");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "three"}));
}

// Owners such as a test's two runs of the game end their captures in their own order.
TEST(LogTest, CapturesEndInAnyOrderAndTheLatestLiveOneTakesTheLines) {
    testing::internal::CaptureStdout();
    auto first = std::make_unique<LogCapture>();
    auto second = std::make_unique<LogCapture>();
    auto third = std::make_unique<LogCapture>();
    // The middle one ends first. The third is still the latest and must keep receiving lines.
    second.reset();
    log::line("to third");
    EXPECT_EQ(third->lines(), std::vector<std::string>{"to third"});
    third.reset();
    log::line("to first");
    EXPECT_EQ(first->lines(), std::vector<std::string>{"to first"});

    auto fourth = std::make_unique<LogCapture>();
    // Ends an older capture while a newer one is alive; the lines must go on to the fourth.
    first.reset();
    log::line("to fourth");
    EXPECT_EQ(fourth->lines(), std::vector<std::string>{"to fourth"});
    fourth.reset();
    log::line("printed");
    // Only the last line reached standard output, so each earlier one was taken by a capture.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "printed\n");
}

}  // namespace
}  // namespace orvik
