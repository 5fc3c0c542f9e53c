/*
 * Checks how read_json_line tells a missing, a damaged and a loaded file apart. The cases write
 * their bytes below a temporary data folder and read them back through Files by a short name. A
 * damaged file comes with a reason and a null value, while the other two outcomes leave the reason
 * empty.
 */
#include "engine/json_file.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

struct FileCase {
    const char* what;
    std::optional<std::string> text;  // none: no file at all
    JsonFileRead::Status status;
    std::string value;  // as JSON, when loaded
};

TEST(JsonFileTest, TellsAMissingADamagedAndALoadedFileApart) {
    using Status = JsonFileRead::Status;
    // No text and an empty text differ: the first writes no file and is Missing, the second writes
    // a file of zero bytes and is Damaged. The NUL case passes its length of 9, as the literal
    // would otherwise end at the NUL.
    const FileCase cases[] = {
        {"no file", std::nullopt, Status::Missing, ""},
        {"an object and its line end", "{\"coin\":{\"count\":3}}\n", Status::Loaded, "{\"coin\":{\"count\":3}}"},
        {"a text without a line end", "\"pl\"", Status::Loaded, "\"pl\""},
        {"a second line", "{\"a\":1}\n{\"a\":2}\n", Status::Damaged, ""},
        {"a NUL byte", std::string("{\"a\":1}\0\n", 9), Status::Damaged, ""},
        {"a line cut short", "{\"a\":", Status::Damaged, ""},
        {"an empty file", "", Status::Damaged, ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir temp;
        const Files files(temp / "data", temp / "shared");
        if (c.text) temp.write("data/f.save", *c.text);
        const JsonFileRead read = read_json_line(files, "f.save");
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.loaded(), c.status == Status::Loaded);
        if (c.status == Status::Loaded) {
            EXPECT_EQ(to_json(read.value), c.value);
        }
        if (c.status == Status::Damaged) {
            // The reason is the one the reader of the game's files gives.
            JsonError error;
            // Reading `*c.text` relies on every Damaged case having a text. The same bytes go
            // straight to the parser, so the two reasons cannot drift apart.
            EXPECT_FALSE(parse_json_file(*c.text, &error));
            EXPECT_FALSE(read.reason.empty());
            EXPECT_EQ(read.reason, error.message);
            EXPECT_TRUE(read.value.is_null());
        } else {
            EXPECT_TRUE(read.reason.empty());
        }
    }
}

TEST(JsonFileTest, AFileThatCannotBeReadIsDamaged) {
    testing::TempDir temp;
    const Files files(temp / "data", temp / "shared");
    // A folder stands where the file should be: something is there, so the answer is Damaged and
    // not Missing.
    std::filesystem::create_directories(temp / "data" / "f.save");
    // Keeps lines logged during the read out of the test output.
    LogCapture log;
    const JsonFileRead read = read_json_line(files, "f.save");
    EXPECT_EQ(read.status, JsonFileRead::Status::Damaged);
    EXPECT_EQ(read.reason, "the file cannot be read");
}

}  // namespace
}  // namespace orvik
