/*
 * Points the process's stderr descriptor at a temporary file, then writes through stdio, iostream
 * and the raw descriptor while a QuietStderr lives, and checks that only the text from before and
 * after its lifetime is in the file.
 */
#include "frontend/quiet_stderr.hpp"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

TEST(QuietStderr, DropsWhatIsWrittenWhileItLivesAndNothingAfter) {
    testing::TempDir temp;
    const std::filesystem::path captured = temp / "stderr.txt";
    // Flushed first, so that text buffered earlier goes to the real stderr.
    std::fflush(stderr);
    const int real = ::dup(STDERR_FILENO);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);

    std::fputs("before\n", stderr);
    {
        const QuietStderr quiet;
        std::fputs("library noise\n", stderr);
        std::cerr << "more noise\n";
        ASSERT_EQ(::write(STDERR_FILENO, "raw noise\n", 10), 10);
    }
    std::fputs("after\n", stderr);

    std::fflush(stderr);
    ::dup2(real, STDERR_FILENO);
    ::close(real);
    EXPECT_EQ(temp.read("stderr.txt"), "before\nafter\n");
}

}  // namespace
}  // namespace orvik
