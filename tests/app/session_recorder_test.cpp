/*
 * Feeds a recorder steps, pointer events and notifications, then compares the commands in the file
 * it leaves. Its destructor writes the steps still pending, so the finished file is read only
 * after the block holding the recorder ends.
 */
#include "app/session_recorder.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <variant>

#include "app/script_parser.hpp"
#include "engine/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

using Lines = std::vector<std::string>;
using Type = InputEvent::Type;

// The file's lines without its comments.
Lines commands_in(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

TEST(SessionRecorder, WritesTheSessionAsRunnerCommandsWhileItGoes) {
    testing::TempDir temp;
    // Neither number has a short decimal form: 0.1 + 0.2 is not the double nearest 0.3, so rounded
    // output would read back as another point.
    const Vec2 finger{0.1 + 0.2, -1.0 / 3.0};
    {
        SessionRecorder recorder(temp / "session.orvik");
        ASSERT_TRUE(recorder.is_open());
        for (int i = 0; i < 3; ++i) recorder.on_step();
        recorder.on_pointer({Type::PointerDown, {-300, 100}, 0});
        recorder.on_step();
        recorder.on_pointer({Type::PointerMotion, finger, 2});
        recorder.on_step();
        recorder.on_pointer({Type::PointerUp, {-250, 100}, 0});
        recorder.on_step();
        recorder.on_step();
        recorder.on_notification(Notification::Paused);
        recorder.on_notification(Notification::Resumed);
        // A pointer command takes one frame itself, so the single step after down and after move
        // writes nothing, and the two steps after up leave frames 1.
        const Lines so_far{"frames 3",     "down -300 100", "move 0.30000000000000004 -0.3333333333333333",
                           "up -250 100",  "frames 1",      "notify pause",
                           "notify resume"};
        // The recorder is still open, so each command must already have reached the file.
        EXPECT_EQ(commands_in(temp.read("session.orvik")), so_far);
        recorder.on_step();
        recorder.on_step();
        recorder.on_notification(Notification::GoBackRequest);
        recorder.on_step();
        recorder.on_notification(Notification::QuitRequest);
    }
    const std::string text = temp.read("session.orvik");
    EXPECT_TRUE(text.starts_with("# A window session recorded by orvik --record.")) << text;
    const Lines commands = commands_in(text);
    // Skips the seven commands checked above. A notification takes no frame, so both steps after
    // resume count.
    EXPECT_EQ(Lines(commands.begin() + 7, commands.end()),
              (Lines{"frames 2", "notify back", "frames 1", "notify quit"}));

    // The runner reads the finger's point back to the very same number.
    const ScriptParser::Result move = ScriptParser::parse(commands[2], 3);
    ASSERT_TRUE(std::holds_alternative<ScriptCommand>(move));
    EXPECT_EQ(std::get<ScriptCommand>(move).kind, ScriptCommand::Kind::Move);
    EXPECT_EQ(std::get<ScriptCommand>(move).point, finger);
}

TEST(SessionRecorder, EndsWithTheStepsSinceTheLastEvent) {
    testing::TempDir temp;
    {
        SessionRecorder recorder(temp / "session.orvik");
        recorder.on_pointer({Type::PointerDown, {1, 2}, 0});
        for (int i = 0; i < 5; ++i) recorder.on_step();
    }
    // The first of the five steps belongs to the down command; the other four are written on
    // destruction.
    EXPECT_EQ(commands_in(temp.read("session.orvik")), (Lines{"down 1 2", "frames 4"}));
}

TEST(SessionRecorder, SaysWhenItCannotWrite) {
    testing::TempDir temp;
    EXPECT_FALSE(SessionRecorder(temp / "no/such/folder/session.orvik").is_open());

    LogCapture log;
    {
        // On Linux this device opens normally but fails writes for lack of space, so is_open()
        // cannot foresee the failure.
        SessionRecorder full("/dev/full");
        ASSERT_TRUE(full.is_open());
        full.on_notification(Notification::Paused);
        full.on_notification(Notification::Resumed);
    }
    // Two notifications were sent, yet the failure is logged once.
    EXPECT_EQ(log.lines(), (Lines{"recording: cannot write /dev/full; the rest of the session is not recorded"}));
}

}  // namespace
}  // namespace orvik
