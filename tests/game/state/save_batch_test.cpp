#include "game/state/save_batch.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/state/slot_names.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

class SaveBatchTest : public ::testing::Test {
protected:
    const std::string bases_[4] = {std::string(kItemFile), std::string(kUseDataFile), std::string(kStageFile),
                                   std::string(kPlantFile)};

    void write_slot(const std::string& generation) const {
        for (const std::string& base : bases_) temp_.write("data/" + slot_file_name(base, "2"), generation + "\n");
    }

    SaveBatch save_of(const std::string& generation) const {
        SaveBatch save(slot_record_name("2"));
        for (const std::string& base : bases_) save.add_file(slot_file_name(base, "2"), generation, base + ": save");
        return save;
    }

    // The generation all four files hold, or "mixed".
    std::string slot_generation() const {
        const std::string first = temp_.read("data/" + slot_file_name(bases_[0], "2"));
        for (const std::string& base : bases_) {
            if (temp_.read("data/" + slot_file_name(base, "2")) != first) return "mixed";
        }
        return first;
    }

    size_t files_in_data() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(temp_ / "data"), fs::directory_iterator()));
    }

    testing::TempDir temp_;
    Files files_{temp_ / "data", temp_ / "shared"};
};

// Fails each step of the save in turn (writes, syncs, renames, folder syncs): the failure is
// logged, and after the start's recovery the slot is the old one or the new one, never a mix.
TEST_F(SaveBatchTest, AFailureAtAnyStepLeavesTheSlotWhollyOldOrWhollyNew) {
    write_slot("old");
    const uint64_t before = files_.steps();
    save_of("new").write(files_);
    const uint64_t steps = files_.steps() - before;
    ASSERT_EQ(steps, 4u * 3 + 2 + 3);  // per file a write, a sync, a rename; the record's two; three folder syncs

    size_t old_kept = 0;
    for (uint64_t step = 1; step <= steps; ++step) {
        write_slot("old");
        SaveBatch save = save_of("new");
        files_.fail_step(step);
        save.write(files_);
        files_.fail_step(0);
        {
            LogCapture log;
            save.log();
            const bool failure_logged =
                std::any_of(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) { return line.starts_with("Files: "); });
            EXPECT_TRUE(failure_logged) << "step " << step;
        }
        files_.finish_interrupted_writes();
        const std::string generation = slot_generation();
        EXPECT_TRUE(generation == "old\n" || generation == "new\n") << "step " << step << ": " << generation;
        EXPECT_EQ(files_in_data(), 4u) << "step " << step;  // no temp file and no record left
        if (generation == "old\n") ++old_kept;
    }
    // The failures before the record is on disk keep the old slot (the files' writes and syncs,
    // the folder's first sync, the record's write and sync and the folder's sync after it).
    EXPECT_EQ(old_kept, 4u * 2 + 1 + 2 + 1);
}

// Something outside the save (another copy of the game, say) takes its temp files before any
// is renamed: the save fails whole and says so, instead of renaming the ones still there.
TEST_F(SaveBatchTest, ASaveWhoseTempFilesVanishFailsWholeAndKeepsTheOldSlot) {
    const auto remove_temps = [this] {
        for (const auto& entry : fs::directory_iterator(temp_ / "data")) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) fs::remove(entry.path());
        }
    };
    const uint64_t renames_start = 4u * 2 + 1 + 2 + 1;  // the files' writes and syncs, the record's steps
    for (uint64_t step = 1; step < renames_start; ++step) {
        write_slot("old");
        SaveBatch save = save_of("new");
        files_.before_step(step, remove_temps);
        save.write(files_);
        EXPECT_FALSE(save.written()) << "step " << step;
        LogCapture log;
        save.log();
        EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                                [](const std::string& line) {
                                    return line.starts_with("Files: cannot write ") &&
                                           line.find("vanished") != std::string::npos;
                                }))
            << "step " << step;
        EXPECT_EQ(slot_generation(), "old\n") << "step " << step;
        EXPECT_EQ(files_in_data(), 4u) << "step " << step;  // the record went with the save
    }
}

// A save left with its record by a run that died, whose temp files then went missing in part:
// the next save of the slot drops it instead of renaming what is left.
TEST_F(SaveBatchTest, AnEarlierSaveMissingATempFileIsDroppedNotFinished) {
    write_slot("old");
    SaveBatch broken = save_of("first");
    files_.fail_step(4u * 2 + 1 + 2 + 1 + 1);  // the first rename: the record stays, all four temp files too
    broken.write(files_);
    files_.fail_step(0);
    ASSERT_EQ(slot_generation(), "old\n");
    for (const auto& entry : fs::directory_iterator(temp_ / "data")) {
        if (entry.path().filename().string().starts_with(slot_file_name(kStageFile, "2") + ".tmp"))
            fs::remove(entry.path());
    }

    SaveBatch next(slot_record_name("2"));
    next.add_file(slot_file_name(kItemFile, "2"), "second", "ItemData: save");
    LogCapture log;
    next.write(files_);
    next.log();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "ItemData: save");
    EXPECT_TRUE(log.lines()[1].starts_with("Files: dropped the save " + (temp_ / "data/slot2.commit").string() +
                                           ": its temp file dane_etapy2.save.tmp"))
        << log.lines()[1];
    EXPECT_EQ(temp_.read("data/" + slot_file_name(kItemFile, "2")), "second\n");
    EXPECT_EQ(temp_.read("data/" + slot_file_name(kUseDataFile, "2")), "old\n");
    EXPECT_EQ(temp_.read("data/" + slot_file_name(kPlantFile, "2")), "old\n");
    EXPECT_EQ(files_in_data(), 4u);
}

TEST_F(SaveBatchTest, ASaveFinishesAnEarlierSaveOfTheSlotLeftHalfDoneFirst) {
    write_slot("old");
    const uint64_t before = files_.steps();
    save_of("probe").write(files_);
    const uint64_t steps = files_.steps() - before;
    SaveBatch broken = save_of("first");
    files_.fail_step(steps - 3);  // the second of the four renames, before the last folder sync
    broken.write(files_);
    files_.fail_step(0);
    ASSERT_EQ(slot_generation(), "mixed");

    SaveBatch next(slot_record_name("2"));
    next.add_file(slot_file_name(kItemFile, "2"), "second", "ItemData: save");
    LogCapture log;
    next.write(files_);
    next.log();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ItemData: save", "Files: finished the interrupted save " +
                                                                           (temp_ / "data/slot2.commit").string()}));
    EXPECT_EQ(temp_.read("data/" + slot_file_name(kItemFile, "2")), "second\n");
    EXPECT_EQ(temp_.read("data/" + slot_file_name(kUseDataFile, "2")), "first\n");
    EXPECT_EQ(files_in_data(), 4u);
}

}  // namespace
}  // namespace orvik
