/*
 * Tests file access for saves: names resolve against a data folder, absolute paths are used
 * unchanged, and text is written to a temp file, synced, renamed over the target, and followed by
 * a sync of the folder. Failures are provoked by injected step failures, a file size limit and
 * paths that cannot work, and the tests then check that the old file survives. Others plant what
 * an interrupted run would leave, replace records and temp files, and check what the clean-up
 * finishes, drops or keeps.
 */
#include "engine/files.hpp"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "engine/log.hpp"
#include "tests/support/scoped_env.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Directory iteration has no fixed order, hence the sort. The list includes everything in the
    // folder, so a forgotten temp file makes a comparison fail.
    std::vector<std::string> names_in(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay above files_, whose initializer uses it to form both folder paths.
    testing::TempDir temp_;
    Files files_{temp_ / "data", temp_ / "shared"};
};

TEST_F(FilesTest, WritesOneLineAndReadsItBack) {
    // The text is passed without a line end; write_line adds it, as the reads below show.
    EXPECT_TRUE(files_.write_line("item_data.save", R"({"coin":{"count":120}})"));
    EXPECT_EQ(temp_.read("data/item_data.save"), "{\"coin\":{\"count\":120}}\n");
    EXPECT_TRUE(files_.exists("item_data.save"));
    EXPECT_EQ(files_.read_text("item_data.save").value(), "{\"coin\":{\"count\":120}}\n");

    // Absolute paths are taken as they are (the export file on shared storage).
    const fs::path shared = temp_ / "shared" / "export.save";
    EXPECT_TRUE(files_.write_line(shared.string(), "x"));
    EXPECT_EQ(temp_.read("shared/export.save"), "x\n");
    EXPECT_EQ(files_.resolve("a.save"), temp_ / "data" / "a.save");
    EXPECT_EQ(files_.resolve(shared.string()), shared);
}

TEST_F(FilesTest, ReadsTheWholeTextWithItsNulBytesAndLines) {
    // The explicit length of 21 takes in the NUL and all that follows it; without it the string
    // would end after the 7 characters of {"a":1}. The "\r\n" must also come back unconverted.
    const std::string text = std::string("{\"a\":1}\0tail\nsecond\r\n", 21) + std::string(200000, 'x');
    temp_.write("data/f.save", text);
    EXPECT_EQ(files_.read_text("f.save").value(), text);
}

// A pipe tells no size, so the text comes in through the growing buffer, several times its first size.
TEST_F(FilesTest, ReadsTheWholeTextOfAFileThatTellsNoSize) {
    fs::create_directories(temp_ / "data");
    const fs::path pipe = temp_ / "data" / "piped.save";
    // The pipe has to exist before the writer starts, otherwise the ofstream would create a
    // regular file, which does tell its size.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string text = std::string(300000, 'y') + "\n";
    // Needs its own thread: opening a pipe for writing waits for a reader, and 300001 bytes are
    // more than a pipe normally buffers, so writing and reading must overlap.
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << text; });
    const FileResult<std::string> read = files_.read_text("piped.save");
    // The thread uses text and pipe by reference and must be joined before they, and the thread
    // object, go out of scope.
    writer.join();
    EXPECT_EQ(read.value(), text);
}

// Every operation that can fail says so in its result, with the line that tells why; Files
// itself logs nothing, whatever happens.
TEST_F(FilesTest, AFailureIsAResultWithTheLineThatTellsIt) {
    temp_.write("data/plain_file", "keep");
    temp_.write("data/full/inside.txt", "keep");
    temp_.write("data/kept.save", "old\n");
    const std::string data = (temp_ / "data").string();
    struct Case {
        const char* name;
        std::function<FileResult<>()> run;
        const char* fault;  // empty: it works
    };
    // Drops the value and keeps the fault, so that reads and writes with different result types
    // fit the one signature of Case::run.
    const auto as_result = [](const auto& result) { return result ? FileResult<>() : FileFault{result.fault()}; };
    // The cases run in this order on the same folder, and the checks after the loop describe what
    // they leave together. The folder "new", for instance, is in the final listing because the
    // second case made it.
    const Case cases[] = {
        {"a missing file read", [&] { return as_result(files_.read_text("none.save")); },
         "Files: cannot read {data}/none.save: No such file or directory"},
        {"a write into a missing folder makes it",
         [&] { return as_result(files_.write_line("new/folder/a.save", "1")); }, ""},
        {"a write into a folder that cannot be made",
         [&] { return as_result(files_.write_line("plain_file/a.save", "1")); },
         "Files: cannot write {data}/plain_file/a.save: Not a directory"},
        {"a write over a folder", [&] { return as_result(files_.write_line("full", "1")); },
         "Files: cannot write {data}/full: Is a directory"},
        {"a rename that fails",
         [&] {
             files_.fail_step(3);  // the temp file's write and sync go through, its rename fails
             return as_result(files_.write_line("kept.save", "new"));
         },
         "Files: cannot write {data}/kept.save: Input/output error"},
        {"a missing file removed", [&] { return files_.remove("none.save"); }, ""},
        {"a folder that is not empty removed", [&] { return files_.remove("full"); },
         "Files: cannot remove {data}/full: Directory not empty"},
        {"a folder made where a file is", [&] { return files_.make_dirs("plain_file/sub"); },
         "Files: cannot create folder {data}/plain_file/sub: Not a directory"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const FileResult<> result = c.run();
        // Clears the injected failure so that it cannot carry over into the next case.
        files_.fail_step(0);
        std::string fault = c.fault;
        // The temporary folder is known only at run time, so the 6 characters of "{data}" in the
        // expected text are replaced by its path.
        if (const size_t at = fault.find("{data}"); at != std::string::npos) fault.replace(at, 6, data);
        EXPECT_EQ(result ? std::string() : result.fault(), fault) << c.name;
        EXPECT_TRUE(log.lines().empty()) << c.name;
    }
    // The failed rename left the old save as it was, and the listing below shows that its temp
    // file was removed.
    EXPECT_EQ(temp_.read("data/kept.save"), "old\n");
    EXPECT_EQ(temp_.read("data/plain_file"), "keep");
    EXPECT_EQ(temp_.read("data/new/folder/a.save"), "1\n");
    EXPECT_EQ(names_in(temp_ / "data"), (std::vector<std::string>{"full", "kept.save", "new", "plain_file"}));
}

// The file is in place, but the folder's sync failed: the write works and its notes say so.
TEST_F(FilesTest, AFolderThatCannotBeSyncedIsANoteOfAWrittenFile) {
    files_.fail_step(4);  // the write, the file's sync, the rename, then the folder's sync
    const FileResult<Files::Notes> written = files_.write_line("a.save", "1");
    ASSERT_TRUE(written);
    const std::vector<std::string> note{"Files: cannot sync folder " + (temp_ / "data").string() +
                                        ": Input/output error"};
    EXPECT_EQ(*written, note);
    EXPECT_EQ(Files::lines_of(written), note);
    EXPECT_EQ(temp_.read("data/a.save"), "1\n");
    // Nothing resets fail_step before this second write, yet it gives no notes: an injected
    // failure strikes one step and is then spent.
    EXPECT_EQ(Files::lines_of(files_.write_line("b.save", "2")), std::vector<std::string>{});
}

TEST_F(FilesTest, ReplaceLeavesNoTempFile) {
    ASSERT_TRUE(files_.write_line("slot.save", "old"));
    ASSERT_TRUE(files_.write_line("slot.save", "new"));
    EXPECT_EQ(files_.read_text("slot.save").value(), "new\n");
    // Both writes went through a temp file in this folder, so a single name means that each one
    // was renamed or removed.
    EXPECT_EQ(names_in(temp_ / "data"), std::vector<std::string>{"slot.save"});
}

TEST_F(FilesTest, CreatesMissingFolders) {
    EXPECT_TRUE(files_.write_line("deep/er/file.save", "1"));
    EXPECT_EQ(temp_.read("data/deep/er/file.save"), "1\n");
    EXPECT_TRUE(files_.make_dirs("made/here"));
    EXPECT_TRUE(files_.make_dirs("made/here"));  // already there is fine
    EXPECT_TRUE(fs::is_directory(temp_ / "data" / "made" / "here"));
}

// A write that fails half-way (here: over the file size limit) must not touch the old save.
TEST_F(FilesTest, WriteFailingMidwayKeepsOldFile) {
    ASSERT_TRUE(files_.write_line("item_data.save", "old save"));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with an error that Files can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 10000 characters against a limit of 4096 bytes: the file can be started but not completed.
    const FileResult<Files::Notes> written = files_.write_line("item_data.save", std::string(10000, 'x'));
    // The limit and the handler are restored before any assertion, because a failed ASSERT returns
    // at once and would leave them in force for the rest of the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    ASSERT_FALSE(written);
    EXPECT_TRUE(written.fault().starts_with("Files: cannot write")) << written.fault();
    EXPECT_EQ(files_.read_text("item_data.save").value(), "old save\n");
    EXPECT_EQ(names_in(temp_ / "data"), std::vector<std::string>{"item_data.save"});
}

TEST_F(FilesTest, WritesSeveralFilesThenSyncsEachFolderOnce) {
    temp_.write("data/plain_file", "keep");
    // The second entry cannot work because plain_file is a file, and it must not stop those after
    // it. a.save appears twice, and the later text, "5", has to win.
    const Files::LineToWrite lines[] = {
        {"a.save", "1"}, {"plain_file/x.save", "2"}, {"b.save", "3"}, {"sub/c.save", "4"}, {"a.save", "5"}};
    const Files::LinesWritten written = files_.write_lines(lines);

    ASSERT_EQ(written.files.size(), 5u);
    ASSERT_FALSE(written.files[1]);
    EXPECT_TRUE(
        written.files[1].fault().starts_with("Files: cannot write " + (temp_ / "data/plain_file/x.save").string()))
        << written.files[1].fault();
    for (size_t i : {0u, 2u, 3u, 4u}) EXPECT_TRUE(written.files[i]) << i;
    EXPECT_FALSE(written.all_written());
    // The failed entry reports through its own element of files; notes stays empty even though one
    // file was not written.
    EXPECT_TRUE(written.notes.empty());
    EXPECT_EQ(temp_.read("data/a.save"), "5\n");
    EXPECT_EQ(temp_.read("data/b.save"), "3\n");
    EXPECT_EQ(temp_.read("data/sub/c.save"), "4\n");
    // One sync per file written; the data folder and "sub" once each, after all the files.
    EXPECT_EQ(files_.sync_counts().files, 4u);
    EXPECT_EQ(files_.sync_counts().folders, 2u);

    // A single write costs one file sync and one folder sync, which moves the counts from 4 and 2
    // to 5 and 3.
    ASSERT_TRUE(files_.write_line("b.save", "6"));
    EXPECT_EQ(files_.sync_counts().files, 5u);
    EXPECT_EQ(files_.sync_counts().folders, 3u);
}

TEST_F(FilesTest, ADiskThatFillsUpMidWriteKeepsTheOldFile) {
    ASSERT_TRUE(files_.write_line("item_data.save", "old save"));
    files_.fail_step(1);  // the write of the text stops halfway with the disk full
    const FileResult<Files::Notes> written = files_.write_line("item_data.save", std::string(1000, 'x'));
    ASSERT_FALSE(written);
    // A failure at step 1 reads as a full disk, while steps 3 and 4 in the tests above give an
    // input/output error. The half-written text went to a temp file, so the save keeps its content
    // and the listing shows no remains.
    EXPECT_EQ(written.fault(),
              "Files: cannot write " + (temp_ / "data/item_data.save").string() + ": No space left on device");
    EXPECT_EQ(temp_.read("data/item_data.save"), "old save\n");
    EXPECT_EQ(names_in(temp_ / "data"), std::vector<std::string>{"item_data.save"});
}

// What the start finds of a replace the last run did not finish, and what it leaves.
TEST_F(FilesTest, TheStartFinishesAWholeRecordAndDropsAnyOther) {
    struct Case {
        const char* name;
        std::string record;
        std::string a_after, b_after;
        const char* logged;
    };
    // A record has a header line, one temp file name per line, and a closing "end" that proves it
    // was written completely. The target is the temp name without its suffix: a.save.tmp1-2
    // replaces a.save.
    const std::string whole = "orvik replace\na.save.tmp1-2\nb.save.tmp1-3\nend\n";
    const Case cases[] = {
        {"whole, nothing renamed yet", whole, "new a\n", "new b\n", "Files: finished the interrupted save "},
        {"cut short", "orvik replace\na.save.tmp1-2\nb.save.tmp1-3\n", "old a\n", "old b\n",
         "Files: dropped the unfinished save "},
        {"torn mid-line", "orvik replace\na.save.tmp1-2\nb.sa", "old a\n", "old b\n",
         "Files: dropped the unfinished save "},
        {"names a file that is no temp file", "orvik replace\na.save\nend\n", "old a\n", "old b\n",
         "Files: dropped the unfinished save "},
        {"names a file outside the folder", "orvik replace\n../a.save.tmp1-2\nend\n", "old a\n", "old b\n",
         "Files: dropped the unfinished save "},
        {"no record", "", "old a\n", "old b\n", "Files: removed the left-over temp file "},
    };
    for (const Case& c : cases) {
        // Each case changes the folder, so it is rebuilt with two old files and their two waiting
        // temp files.
        fs::remove_all(temp_ / "data");
        temp_.write("data/a.save", "old a\n");
        temp_.write("data/b.save", "old b\n");
        temp_.write("data/a.save.tmp1-2", "new a\n");
        temp_.write("data/b.save.tmp1-3", "new b\n");
        // Lies where "../a.save.tmp1-2" leads from the data folder. It must survive every case,
        // which shows that a record cannot reach outside.
        temp_.write("a.save.tmp1-2", "outside\n");
        if (!c.record.empty()) temp_.write("data/slot.commit", c.record);
        const Files::Notes told = files_.finish_interrupted_writes();
        EXPECT_EQ(temp_.read("data/a.save"), c.a_after) << c.name;
        EXPECT_EQ(temp_.read("data/b.save"), c.b_after) << c.name;
        // Whether the record was finished or dropped, neither it nor a temp file may remain.
        EXPECT_EQ(names_in(temp_ / "data"), (std::vector<std::string>{"a.save", "b.save"})) << c.name;
        // One call may tell several things, so it is enough that one line begins as expected; the
        // rest of the line holds paths.
        EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const std::string& line) {
            return line.starts_with(c.logged);
        })) << c.name;
        EXPECT_EQ(temp_.read("a.save.tmp1-2"), "outside\n") << c.name;
    }

    // A whole record whose first file was renamed before the process died finishes the rest.
    temp_.write("data/b.save.tmp1-3", "new b\n");
    temp_.write("data/a.save", "new a\n");
    temp_.write("data/slot.commit", whole);
    // The missing temp file of a.save counts as already renamed, and finishing the rest is told in
    // a single line.
    EXPECT_EQ(files_.finish_interrupted_writes().size(), 1u);
    EXPECT_EQ(temp_.read("data/a.save"), "new a\n");
    EXPECT_EQ(temp_.read("data/b.save"), "new b\n");
    EXPECT_EQ(names_in(temp_ / "data"), (std::vector<std::string>{"a.save", "b.save"}));

    // The renames go in order, so a second temp file missing while the first is still there was
    // taken by something else: neither file is replaced.
    temp_.write("data/a.save", "old a\n");
    temp_.write("data/b.save", "old b\n");
    temp_.write("data/a.save.tmp1-2", "new a\n");
    temp_.write("data/slot.commit", whole);
    // The temp file of a.save is still there and that of b.save is not, so the record is dropped.
    // The remaining temp file goes too, without a line of its own.
    EXPECT_EQ(files_.finish_interrupted_writes(),
              Files::Notes{"Files: dropped the save " + (temp_ / "data/slot.commit").string() +
                           ": its temp file b.save.tmp1-3 vanished; its files stay as they were"});
    EXPECT_EQ(temp_.read("data/a.save"), "old a\n");
    EXPECT_EQ(temp_.read("data/b.save"), "old b\n");
    EXPECT_EQ(names_in(temp_ / "data"), (std::vector<std::string>{"a.save", "b.save"}));
}

// Outside the data folder the start removes only the temp files of the files it is told are
// ours, and of no writer still running; every other file of the player's folder stays.
TEST_F(FilesTest, TheCleanUpOutsideTheDataFolderRemovesOnlyOurDeadWritersTempFiles) {
    // The parent process serves as another writer that is certainly alive while the test runs.
    const std::string running = std::to_string(getppid());
    // The number after ".tmp" is the writer's process id. Linux hands out none as high as
    // 999999999, so this writer cannot be running.
    const std::string ours_dead = "orvik2.save.tmp999999999-5";
    const std::string mine = "orvik1.save.tmp" + std::to_string(getpid()) + "-1";
    const std::vector<std::string> kept = {
        "orvik2.save",                       // the export itself
        "orvik2.save.tmp" + running + "-5",  // another copy writing it right now
        "orvik4.save.tmp999999999-5",        // not a name of ours
        "notes.txt.tmp999999999-5",          // the player's own temp file of that shape
        "orvik2.save.tmp999999999",          // not the temp shape
        "orvik2.save.tmp-5",                 //
        "orvik2.save.tmpx-5",                //
    };
    for (const std::string& name : kept) temp_.write("shared/" + name, "x");
    temp_.write("shared/" + ours_dead, "half");
    temp_.write("shared/" + mine, "half");  // this process has written nothing yet: a left-over
    // The same removable name one folder down: the clean-up does not descend into subfolders.
    temp_.write("shared/sub/" + ours_dead, "deeper");

    // Receives the name of the target file, without the temp suffix.
    const auto is_ours = [](std::string_view target) { return target == "orvik1.save" || target == "orvik2.save"; };
    // The comparison is exact, so the notes must come in name order, orvik1 before orvik2, in
    // whatever order the folder lists them.
    EXPECT_EQ(files_.remove_left_over_temps(temp_ / "shared", is_ours),
              (Files::Notes{"Files: removed the left-over temp file " + (temp_ / "shared" / mine).string(),
                            "Files: removed the left-over temp file " + (temp_ / "shared" / ours_dead).string()}));
    std::vector<std::string> left = kept;
    left.push_back("sub");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(names_in(temp_ / "shared"), left);
    EXPECT_EQ(temp_.read("shared/sub/" + ours_dead), "deeper");
    // A folder that does not exist is nothing to clean and gives no notes.
    EXPECT_TRUE(files_.remove_left_over_temps(temp_ / "no such folder", is_ours).empty());
}

TEST_F(FilesTest, Remove) {
    ASSERT_TRUE(files_.write_line("gone.save", "1"));
    EXPECT_TRUE(files_.remove("gone.save"));
    EXPECT_FALSE(files_.exists("gone.save"));
}

using testing::ScopedEnv;

TEST(FilesDefaults, DirectoriesFollowEnvironment) {
    ScopedEnv home("HOME");
    ScopedEnv data_home("XDG_DATA_HOME");
    ScopedEnv documents("XDG_DOCUMENTS_DIR");
    home.set("/home/player");
    struct Case {
        const char* data_home;
        const char* documents;
        const char* data_dir;
        const char* shared_dir;
    };
    // The XDG variables are used only if they hold an absolute path; the null, empty and relative
    // rows fall back to folders below HOME. "orvik" is appended to the data folder but not to the
    // shared one, which is the player's own documents folder.
    const Case cases[] = {
        {"/xdg/data", "/xdg/docs", "/xdg/data/orvik", "/xdg/docs"},
        {nullptr, nullptr, "/home/player/.local/share/orvik", "/home/player/Documents"},
        {"", "", "/home/player/.local/share/orvik", "/home/player/Documents"},
        {"relative/data", "relative/docs", "/home/player/.local/share/orvik", "/home/player/Documents"},
    };
    for (const Case& c : cases) {
        data_home.set(c.data_home);
        documents.set(c.documents);
        EXPECT_EQ(Files::default_data_dir(), fs::path(c.data_dir));
        EXPECT_EQ(Files::default_shared_dir(), fs::path(c.shared_dir));
    }
}

}  // namespace
}  // namespace orvik
