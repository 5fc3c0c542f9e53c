#include "engine/log.hpp"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(LogTest, PrintsLineAndNewlineWhenNothingCaptures) {
    testing::internal::CaptureStdout();
    log::line("ItemData: save");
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
        EXPECT_TRUE(capture.contains("Data: lo"));
        EXPECT_FALSE(capture.contains("UseData"));
        capture.clear();
        EXPECT_TRUE(capture.lines().empty());
    }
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

}  // namespace
}  // namespace orvik
