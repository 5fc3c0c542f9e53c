#include "engine/folder_lock.hpp"

#include <gtest/gtest.h>
#include <optional>

#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

// The lock is taken per open of the lock file, so a second holder in the same process stands
// for a second copy of the game.
TEST(FolderLock, ASecondLockOnTheFolderIsRefusedUntilTheHolderLetsGo) {
    testing::TempDir temp;
    std::optional<FolderLock> first(std::in_place, temp / "data");
    ASSERT_EQ(first->state(), FolderLock::State::Held) << first->fault();
    EXPECT_TRUE(fs::is_regular_file(temp / "data" / std::string(FolderLock::file_name)));

    {
        const FolderLock second(temp / "data");
        EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
        const FolderLock elsewhere(temp / "other");
        EXPECT_EQ(elsewhere.state(), FolderLock::State::Held);
    }

    first.reset();
    const FolderLock after(temp / "data");
    EXPECT_EQ(after.state(), FolderLock::State::Held);
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileHoldsNothingAndSaysWhy) {
    testing::TempDir temp;
    temp.write("data", "a file where the folder should be");
    const FolderLock lock(temp / "data");
    EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
    EXPECT_TRUE(lock.fault().starts_with("Files: cannot lock " + (temp / "data/orvik.lock").string() + ": "))
        << lock.fault();
}

}  // namespace
}  // namespace orvik
