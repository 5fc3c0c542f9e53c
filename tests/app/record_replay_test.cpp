#include <gtest/gtest.h>

#include "app/app.hpp"
#include "app/session_recorder.hpp"
#include "engine/base_button.hpp"
#include "engine/log.hpp"
#include "frontend/player_session.hpp"
#include "game/slots/whole_slot.hpp"
#include "game/state/item_data_container.hpp"
#include "game/work/grab_item.hpp"
#include "tests/support/temp_dir.hpp"

namespace orvik {
namespace {

namespace fs = std::filesystem;
using Type = InputEvent::Type;

CommandLine play_line(const testing::TempDir& temp, const std::string& data) {
    CommandLine line;
    line.content_dir = fs::path(ORVIK_SOURCE_DIR) / "content";
    line.data_dir = temp / data;
    line.shared_dir = temp / (data + "_shared");
    return line;
}

CommandLine headless(CommandLine line, const fs::path& script) {
    line.headless = true;
    line.script = script.string();
    return line;
}

// A window run without the window: the real game started and seeded as the window starts it,
// fed the player's input through the session the window uses, with the recorder watching.
class RecordedRun {
public:
    RecordedRun(const CommandLine& line, const fs::path& recording, uint64_t seed) : app_(line), recorder_(recording) {
        started_ = app_.start_play();
        recorder_.begin(app_.tree(), seed);
    }

    bool started() const { return started_; }
    SceneTree& tree() { return app_.tree(); }

    // What a mouse does in one displayed frame: it comes over the button, presses and lets
    // go; the session takes the three events over three steps. Then `frames` more steps.
    void tap(const std::string& button_path, int frames) {
        const auto* button = tree().current_scene()->get_node_as<BaseButton>(button_path);
        ASSERT_TRUE(button) << button_path;
        const Vec2 point = button->global_position();
        session_.deliver(InputEvent{Type::PointerMotion, point + Vec2{-3, 2}, 0});
        session_.deliver(InputEvent{Type::PointerMotion, point, 0});
        session_.deliver(InputEvent{Type::PointerDown, point, 0});
        session_.deliver(InputEvent{Type::PointerUp, point, 0});
        steps(3 + frames);
    }
    void notify(Notification what) { session_.deliver(what); }
    void steps(int count) {
        for (int i = 0; i < count; ++i) session_.step();
    }

private:
    App app_;
    SessionRecorder recorder_;
    PlayerSession session_{app_.tree(), &recorder_};
    bool started_ = false;
};

int64_t count_of(App& app, const std::string& item) {
    return ItemDataContainer::of(app.tree().root())->get_item_data(item)->count();
}

// What is left in the forest's random stick piles; -1 for a pile that is not there.
std::vector<int64_t> piles_in(SceneTree& tree) {
    std::vector<int64_t> counts;
    for (const char* pile : {"Container/Forest/Sticks/Pile1", "Container/Forest/Sticks/Pile2"}) {
        const auto* grab = tree.current_scene()->get_node_as<GrabItem>(pile);
        counts.push_back(grab ? grab->count : -1);
    }
    return counts;
}

TEST(RecordAndReplay, ARecordedSessionReplaysHeadlessToTheSameSaveFiles) {
    testing::TempDir temp;
    LogCapture log;
    // The player's folder already holds slot 1, past the tutorial; both runs start from a copy.
    temp.write("begin.orvik",
               "press Slot1/LoadButton\npress RamkaStartowa/Graj\npress Container/Tutorial/StartGame\nnotify quit\n");
    ASSERT_EQ(App(headless(play_line(temp, "start"), temp / "begin.orvik")).run(), 0);
    fs::copy(temp / "start", temp / "recorded", fs::copy_options::recursive);
    fs::copy(temp / "start", temp / "replayed", fs::copy_options::recursive);

    const fs::path recording = temp / "session.orvik";
    uint64_t recorded_frames = 0;
    std::vector<int64_t> recorded_piles;
    {
        RecordedRun run(play_line(temp, "recorded"), recording, 20240917);
        ASSERT_TRUE(run.started());
        run.steps(20);
        run.tap("Slot1/LoadButton", 4);
        run.tap("RamkaStartowa/Graj", 2);
        for (int press = 0; press < 6; ++press) run.tap("Container/Forest/Chopping/ChopWood/ActionBarLong/Button", 7);
        // Pile1 holds at most five sticks, so six taps empty it; Pile2 gives one.
        for (int press = 0; press < 6; ++press) run.tap("Container/Forest/Sticks/Pile1", 7);
        run.tap("Container/Forest/Sticks/Pile2", 7);
        run.notify(Notification::Paused);
        run.steps(90);
        run.notify(Notification::Resumed);
        run.tap("TopBar/Mapa", 2);
        // The village is closed on a new slot; the map's forest card opens the forest anew.
        run.tap("MapMenu/Places/Forest/Button", 600);
        run.notify(Notification::QuitRequest);
        EXPECT_TRUE(run.tree().quit_requested());
        recorded_frames = run.tree().frame();
        recorded_piles = piles_in(run.tree());
    }  // the recording is complete once the recorder is gone
    const std::string script = temp.read("session.orvik");
    EXPECT_TRUE(script.find("\nseed 20240917\nframes 20\n") != std::string::npos) << script;
    for (const char* command :
         {"\nframes ", "\nmove ", "\ndown ", "\nup ", "\nnotify pause\nframes 90\nnotify resume\n"}) {
        EXPECT_NE(script.find(command), std::string::npos) << command << " in\n" << script;
    }
    EXPECT_TRUE(script.ends_with("\nnotify quit\n")) << script;

    App replay(headless(play_line(temp, "replayed"), recording));
    ASSERT_EQ(replay.run(), 0);
    EXPECT_EQ(replay.tree().frame(), recorded_frames);
    EXPECT_EQ(count_of(replay, "drewno"), 1);
    EXPECT_GT(count_of(replay, "patyk"), 0);
    // The forest the session came back to drew new piles, the same ones in both runs.
    EXPECT_EQ(piles_in(replay.tree()), recorded_piles);

    for (const ExportedFile& file : kExportedFiles) {
        const std::string name = slot_file_name(file.base, "1");
        const std::string recorded = temp.read("recorded/" + name);
        EXPECT_FALSE(recorded.empty()) << name;
        EXPECT_EQ(temp.read("replayed/" + name), recorded) << name;
    }
}

}  // namespace
}  // namespace orvik
