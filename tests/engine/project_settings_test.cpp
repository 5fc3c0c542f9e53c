/*
 * Checks that ProjectSettings begins with built-in defaults, lets a JSON file replace them key by
 * key, and keeps them when the file cannot be used.
 */
#include "engine/project_settings.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

TEST(ProjectSettings, TheFileOverridesTheDefaultsKeyByKey) {
    testing::TempDir temp;
    temp.write("project.json", "{\n  \"application/version\": \"0.1\",\n  \"display/width\": 1280\n}\n");
    ProjectSettings settings;
    LogCapture log;
    EXPECT_TRUE(settings.load_file(temp / "project.json"));
    // The file does not mention this key, so the default remains.
    EXPECT_EQ(settings.get("application/name"), Variant("Orvik"));
    EXPECT_EQ(settings.get("application/version"), Variant("0.1"));
    EXPECT_EQ(settings.get("display/width"), Variant(1280));
    // A key found in neither the file nor the defaults gives null and no log line.
    EXPECT_TRUE(settings.get("display/height").is_null());
    EXPECT_TRUE(log.lines().empty());
}

TEST(ProjectSettings, AMissingOrDamagedFileKeepsTheDefaultsWithALogLine) {
    testing::TempDir temp;
    // The name can be read before the damage begins, yet "Other" must not replace the default.
    temp.write("damaged.json", "{\"application/name\": \"Other\",");
    temp.write("list.json", "[\"application/name\"]");
    const struct {
        const char* file;
        const char* log;
    } cases[] = {
        {"missing.json", "cannot read"},
        {"damaged.json", "is damaged"},
        {"list.json", "is not a JSON object"},
    };
    for (const auto& c : cases) {
        ProjectSettings settings;
        LogCapture log;
        EXPECT_FALSE(settings.load_file(temp / c.file));
        EXPECT_EQ(settings.get("application/name"), Variant("Orvik")) << c.file;
        // Stops the test here on a mismatch, because the next line reads element 0.
        ASSERT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_NE(log.lines()[0].find(c.log), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
}  // namespace orvik
