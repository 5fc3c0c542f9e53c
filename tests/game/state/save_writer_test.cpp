/*
 * Sends numbered save batches through the writer and checks the order of their log lines and the
 * text left on disk. A batch collects files and lines, is written to a Files object, possibly by
 * the worker thread, and is logged separately afterwards. The tests cover the queue, the immediate
 * save, the wait at destruction and a system that confirms its storage late.
 */
#include "game/state/save_writer.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "game/state/save_batch.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

class SaveWriterTest : public ::testing::Test {
protected:
    // A save of the slot file and a second file, both holding the number.
    static SaveBatch save_of(int number) {
        // Both files get the number as text and a newline, so reading "3" and a newline back shows
        // that save 3 came last.
        SaveBatch save("slot.commit");
        save.add_file("slot.save", std::to_string(number), "slot: save " + std::to_string(number));
        save.add_file("other.save", std::to_string(number), "other: save " + std::to_string(number));
        return save;
    }

    // Declared before files_, whose paths are built from it; members are initialized in the order
    // of declaration.
    testing::TempDir temp_;
    Files files_{temp_ / "data", temp_ / "shared"};
    LogCapture log_;
};

TEST_F(SaveWriterTest, ASaveThatCannotWriteOneFileWritesNoneAndLogsEachInItsPlace) {
    temp_.write("data/a.save", "old\n");
    // Makes "taken" a folder, so the batch's file of that name cannot be written; the file inside
    // shows that the folder is not cleared away.
    temp_.write("data/taken/inside.txt", "keep");
    SaveBatch save("slot.commit");
    save.add_file("a.save", "1", "A: save");
    save.add_line("B: not saving");
    save.add_file("taken", "2", "C: save");
    save.add_file("d.save", "3", "D: save");

    save.write(files_);
    // write only gathers the results, and log reports them.
    EXPECT_TRUE(log_.lines().empty());
    save.log();
    ASSERT_EQ(log_.lines().size(), 4u);
    const std::string taken = "Files: cannot write " + (temp_ / "data/taken").string() + ": a folder is in its place";
    // This file precedes the failing one and could be written by itself, yet it keeps its old text
    // and its line quotes the cause.
    EXPECT_EQ(log_.lines()[0],
              "Files: cannot write " + (temp_ / "data/a.save").string() + ": kept with the others, as: " + taken);
    EXPECT_EQ(log_.lines()[1], "B: not saving");
    EXPECT_EQ(log_.lines()[2], taken);
    EXPECT_TRUE(log_.lines()[3].starts_with("Files: cannot write " + (temp_ / "data/d.save").string()))
        << log_.lines()[3];
    EXPECT_EQ(temp_.read("data/a.save"), "old\n");
    EXPECT_FALSE(std::filesystem::exists(temp_ / "data/d.save"));
    EXPECT_EQ(temp_.read("data/taken/inside.txt"), "keep");
}

TEST_F(SaveWriterTest, ABurstIsWrittenInOrderAndTheWriterWaitsForItWhenDestroyed) {
    constexpr int kSaves = 30;
    {
        // The inner scope destroys the writer before the checks, which waits for the queue and
        // logs what is left.
        SaveWriter writer;
        for (int i = 1; i <= kSaves; ++i) writer.write_in_background(save_of(i), files_);
        EXPECT_TRUE(log_.lines().empty());  // the worker never logs
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= kSaves; ++i) {
        expected.push_back("slot: save " + std::to_string(i));
        expected.push_back("other: save " + std::to_string(i));
    }
    EXPECT_EQ(log_.lines(), expected);
    EXPECT_EQ(temp_.read("data/slot.save"), std::to_string(kSaves) + "\n");
    EXPECT_EQ(temp_.read("data/other.save"), std::to_string(kSaves) + "\n");
    // Each save syncs its two files and its record, and the folder after the files, after the
    // record and after the renames.
    EXPECT_EQ(files_.sync_counts().files, 3u * kSaves);
    // 30 saves give 90 file syncs and 90 folder syncs.
    EXPECT_EQ(files_.sync_counts().folders, 3u * kSaves);
}

TEST_F(SaveWriterTest, ASaveNowWaitsForTheQueuedOnesAndComesLast) {
    SaveWriter writer;
    writer.write_in_background(save_of(1), files_);
    writer.write_in_background(save_of(2), files_);
    // Returns once the two queued saves and its own are written and logged, in that order.
    writer.write_now(save_of(3), files_);
    EXPECT_EQ(log_.lines(), (std::vector<std::string>{"slot: save 1", "other: save 1", "slot: save 2", "other: save 2",
                                                      "slot: save 3", "other: save 3"}));
    EXPECT_EQ(temp_.read("data/slot.save"), "3\n");

    log_.clear();
    writer.log_finished();
    writer.finish();
    EXPECT_TRUE(log_.lines().empty());  // nothing is logged twice
}

// A system whose data folder lasts only when it says so, as the browser's IndexedDB copy does.
class DeferredPersistenceOs : public RecordingOs {
public:
    // Holds the callback back instead of calling it, so the test decides when the data counts as
    // kept.
    void persist_data(std::function<void()> done) override { pending.push_back(std::move(done)); }
    std::vector<std::function<void()>> pending;
};

TEST_F(SaveWriterTest, APersistedSaveIsLoggedOnlyOnceTheSystemHasKeptIt) {
    DeferredPersistenceOs os;
    SaveWriter writer;
    writer.log_once_persisted(os);
    writer.write_now(save_of(1), files_);
    writer.write_now(save_of(2), files_);
    EXPECT_EQ(temp_.read("data/slot.save"), "2\n");  // written at once, reported later
    // Waits for the writing but not for the system's confirmation, so the log stays empty.
    writer.finish();
    EXPECT_TRUE(log_.lines().empty());

    ASSERT_EQ(os.pending.size(), 2u);
    // One callback was stored for each save; calling them in order releases the lines in order.
    for (const auto& done : os.pending) done();
    EXPECT_EQ(log_.lines(),
              (std::vector<std::string>{"slot: save 1", "other: save 1", "slot: save 2", "other: save 2"}));
}

}  // namespace
}  // namespace orvik
