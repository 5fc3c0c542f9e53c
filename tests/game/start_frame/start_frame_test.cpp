/*
 * Tests the link button, the start frame with its sound switch, the paged book, the information
 * board and the seed farmer, each built inside a small test world. Some tests send pointer input
 * through the tree, where position and visibility decide who gets the tap; others emit pressed or
 * call a handler directly, which skips that choice. What would leave the game goes to recording
 * doubles. For links, analytics events and opened addresses share one list, so their order can be
 * compared.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/texture_button.hpp"
#include "game/analytics/analytics.hpp"
#include "game/cloud/info_wood_board.hpp"
#include "game/farming/farmers.hpp"
#include "game/start_frame/link_button.hpp"
#include "game/start_frame/ramka_startowa.hpp"
#include "game/start_frame/wiedza_tajemna.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/widgets/play_if_visible.hpp"
#include "game/work/grab_item.hpp"
#include "tests/doubles/recording_app_events.hpp"
#include "tests/doubles/recording_game_analytics.hpp"
#include "tests/doubles/recording_games_service.hpp"
#include "tests/game/widgets/widget_world.hpp"
#include "tests/support/sound_log.hpp"

namespace orvik {
namespace {

using testing::WidgetFixture;

// Reads a file from the source tree as text. A file that cannot be opened gives an empty string,
// so a wrong name shows up later, when the scene is loaded.
std::string source_file(const std::string& name) {
    std::ifstream in(std::filesystem::path(ORVIK_SOURCE_DIR) / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening an address lands in the same journal as the analytics events, so their order shows.
class JournalOs : public RecordingOs {
public:
    explicit JournalOs(std::shared_ptr<RecordedCalls> calls) : calls_(std::move(calls)) {}
    bool open_url(const std::string& url) override {
        const bool opened = RecordingOs::open_url(url);
        // Only an address the base class accepted enters the journal. The refused file: address in
        // the cases below relies on this to leave no "open" entry.
        if (opened) {
            Dictionary data;
            data.set("url", url);
            calls_->push_back({"open", std::move(data)});
        }
        return opened;
    }

private:
    std::shared_ptr<RecordedCalls> calls_;
};

class LinkButtonTest : public WidgetFixture {
protected:
    LinkButtonTest() {
        EngineServices services = tree.services();
        services.os = &journal_os;
        tree.set_services(services);
        auto analytics = std::make_unique<Analytics>();
        // The analytics node gets its recording clients before it joins the tree, and the journal
        // is emptied afterwards, so a test starts without anything recorded during setup.
        analytics->set_clients(std::make_unique<RecordingGameAnalytics>(calls),
                               std::make_unique<RecordingAppEvents>(calls));
        tree.root().add_child(std::move(analytics));
        calls->clear();
    }

    // What reached the outside, in order: "design <id>" and "open <url>".
    std::vector<std::string> journal() const {
        std::vector<std::string> out;
        for (const RecordedCall& call : *calls) {
            // An "open" entry keeps its text under url and other kinds are read by eventId, so an
            // entry becomes, for example, "design Tik Tok Page".
            out.push_back(call.kind + " " +
                          (call.kind == "open" ? call.data.get("url") : call.data.get("eventId")).as_text());
        }
        return out;
    }
    // Goes through the tree's input instead of emitting pressed, so a button that is hidden does
    // not react. The hidden-link test depends on that.
    void press(BaseButton& button) {
        const Vec2 at = button.global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
    }

    // Must stay above journal_os: members are initialised in the order they are declared, and
    // journal_os copies this pointer.
    std::shared_ptr<RecordedCalls> calls = std::make_shared<RecordedCalls>();
    JournalOs journal_os{calls};
};

TEST_F(LinkButtonTest, ReportsItsEventBeforeOpeningItsAddressAndOnlyWhenItHasOne) {
    // Event and address are independent. An empty event_id sends no event, an empty url opens
    // nothing, and with both empty the journal stays empty.
    const struct {
        const char* url;
        const char* event_id;
        std::vector<std::string> journal;
    } cases[] = {
        {"https://orvik.example/tiktok", "Tik Tok Page", {"design Tik Tok Page", "open https://orvik.example/tiktok"}},
        {"https://orvik.example/discord", "", {"open https://orvik.example/discord"}},
        // An address the system must not be handed is refused; the event was the player's press.
        {"file:///etc/passwd", "Classic Page", {"design Classic Page"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        calls->clear();
        auto& link = tree.root().make_child<LinkButton>();
        link.url = c.url;
        link.event_id = c.event_id;
        tree.step(0.5);  // each link comes up where the last one was pressed, past its guard
        press(link);
        EXPECT_EQ(journal(), c.journal) << c.url;
        // The next link stands at the same place, so leaving this one in would put two links under
        // one tap. It also keeps the path /root/LinkButton free for the next, which the log checks
        // below expect.
        tree.root().remove_child(link);
    }
    EXPECT_TRUE(log.contains("LinkButton /root/LinkButton: no url; nothing opens"));
    EXPECT_TRUE(log.contains("Os: refusing to open URL file:///etc/passwd"));
}

TEST_F(LinkButtonTest, AHiddenLinkOpensNothing) {
    auto& frame = tree.root().make_child<Node2D>("Frame");
    auto& link = frame.make_child<LinkButton>();
    link.url = "https://orvik.example/instagram";
    // The link's own visible flag is left alone; hiding its parent is enough to keep the tap away.
    frame.hide();
    press(link);
    EXPECT_TRUE(journal().empty());
}

class StartFrameTest : public WidgetFixture {
protected:
    StartFrameTest() {
        // Copies the real grab_item component into the temporary content folder, so the pile under
        // test behaves as it does in the game.
        temp.write("content/scenes/components/grab_item.json", source_file("content/scenes/components/grab_item.json"));
        // Empty sound files are enough, because the audio service is replaced by a SoundLog and
        // the tests look only at play counts and playing state.
        temp.write("content/sounds/pick.ogg", "");
        temp.write("content/sounds/birds.wav", "");
        // Both sound buttons share one position and one of them starts hidden, so the same tap at
        // (-300, 0) switches off and then on again. The play button and the pile stand well apart
        // from them, so no tap hits two things.
        temp.write("content/scenes/frame.json", R"({"type": "Node2D", "name": "Play", "children": [
            {"type": "RamkaStartowa", "name": "RamkaStartowa", "children": [
              {"type": "Button", "name": "Graj", "settings": {"position": [0, 200], "size": [200, 60]}},
              {"type": "TextureButton", "name": "SoundOn", "settings": {"position": [-300, 0]}},
              {"type": "TextureButton", "name": "SoundOff", "settings": {"position": [-300, 0], "visible": false}}]},
            {"instance": "scenes/components/grab_item.json", "name": "Pile", "settings": {"id": "drewno", "count": 50, "position": [400, 300]}},
            {"type": "Node2D", "name": "Meadow", "children": [
              {"type": "PlayIfVisible", "name": "Birds", "settings": {"stream": "sounds/birds.wav"}}]}]})");
        // The audio service must be in place before the scene enters the tree, because the birds
        // start playing without any press.
        EngineServices services = tree.services();
        services.audio = &sounds;
        tree.set_services(services);
        // This is the id the pile in the scene above refers to.
        add_item("drewno", 0);
        add_item("autoklik", 0);
        add_item("autoklik_wlacz_wylacz", 0);
        tree.set_current_scene(loader.instantiate("scenes/frame.json"));
        // Fails on any log line that begins with "Scene: ", so trouble in the scene text shows
        // here and not as a puzzling failure later. rfind with position 0 returns 0 just for such
        // a prefix.
        for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("Scene: ", 0), 0u) << line;
        frame = tree.current_scene()->get_node_as<RamkaStartowa>("RamkaStartowa");
        tree.step(1.0 / 60.0);
    }
    // Unlike press() in the link tests, this also runs one frame, so what the tap sets off has
    // happened by the time it returns.
    void tap(Vec2 at) {
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
        tree.step(1.0 / 60.0);
    }
    bool shown(const char* part) const { return frame->get_node_as<CanvasItem>(part)->visible(); }
    int pile_sounds() const { return tree.current_scene()->get_node_as<AudioPlayer>("Pile/GrabSound")->play_count(); }
    PlayIfVisible& birds() const { return *tree.current_scene()->get_node_as<PlayIfVisible>("Meadow/Birds"); }

    testing::SoundLog sounds;
    RamkaStartowa* frame = nullptr;
};

TEST_F(StartFrameTest, TheSoundSwitchSilencesEveryComponentAtOnceAndRestoresThem) {
    ASSERT_TRUE(shown("SoundOn"));
    ASSERT_FALSE(shown("SoundOff"));
    ASSERT_TRUE(birds().playing());
    // One tap with sounds on proves that the pile can be heard, so the unchanged count further
    // down means silence and not a missed tap.
    tap({400, 300});
    ASSERT_EQ(pile_sounds(), 1);

    tap({-300, 0});
    EXPECT_FALSE(manager.sound_enabled);
    EXPECT_FALSE(shown("SoundOn"));
    EXPECT_TRUE(shown("SoundOff"));
    EXPECT_FALSE(birds().playing()) << "the sound that plays is cut off";
    tap({400, 300});
    // Three seconds leave time for a late or repeated start. Both counts stay at 1, so neither the
    // tapped pile nor the birds began again.
    step_seconds(3.0);
    EXPECT_EQ(pile_sounds(), 1);
    EXPECT_EQ(birds().play_count(), 1);

    tap({-300, 0});
    EXPECT_TRUE(manager.sound_enabled);
    EXPECT_TRUE(shown("SoundOn"));
    EXPECT_FALSE(shown("SoundOff"));
    // The count goes from 1 to 2: the tap made in silence is not played later. The birds resume
    // without a tap of their own.
    tap({400, 300});
    EXPECT_EQ(pile_sounds(), 2);
    EXPECT_TRUE(birds().playing());
}

TEST_F(StartFrameTest, PlayHidesTheFrameAndTheSwitchFollowsTheFlagItFindsOnEntry) {
    tap({0, 200});
    EXPECT_FALSE(frame->visible());

    // A frame that enters while sounds are off shows the button that turns them on.
    manager.sound_enabled = false;
    // The two buttons are added before the frame joins the tree, because it looks for its parts
    // and reads the sound flag on entry.
    auto made = std::make_unique<RamkaStartowa>();
    made->make_child<TextureButton>("SoundOn");
    made->make_child<TextureButton>("SoundOff");
    RamkaStartowa& second = tree.root().add_child(std::move(made));
    EXPECT_FALSE(second.get_node_as<CanvasItem>("SoundOn")->visible());
    EXPECT_TRUE(second.get_node_as<CanvasItem>("SoundOff")->visible());
    // This frame was built without Graj. The missing part is logged, and the sound buttons are
    // still set correctly.
    EXPECT_TRUE(log.contains("RamkaStartowa /root/RamkaStartowa: no part Graj")) << log.lines().back();
}

TEST_F(WidgetFixture, TheBookOpensClosesAndTurnsItsPagesWithinItsEnds) {
    temp.write("content/scenes/book.json", R"({"type": "WiedzaTajemna", "name": "Book",
        "settings": {"strony": ["TIP_1", "TIP_2", "TIP_3"]}, "children": [
          {"type": "TextureButton", "name": "Ksiazka"},
          {"type": "Node2D", "name": "Panel", "settings": {"visible": false}, "children": [
            {"type": "Label", "name": "Strona"}, {"type": "Label", "name": "Numer"},
            {"type": "TextureButton", "name": "Poprzednia"}, {"type": "TextureButton", "name": "Nastepna"},
            {"type": "TextureButton", "name": "Zamknij"}]}]})");
    auto& book = *dynamic_cast<WiedzaTajemna*>(&tree.root().add_child(loader.instantiate("scenes/book.json")));
    auto text = [&book](const char* part) { return book.get_node_as<Label>(std::string("Panel/") + part)->text(); };
    auto* panel = book.get_node_as<CanvasItem>("Panel");
    auto* back = book.get_node_as<BaseButton>("Panel/Poprzednia");
    auto* next = book.get_node_as<BaseButton>("Panel/Nastepna");

    // The buttons in this scene have no positions of their own, so a tap could not tell them
    // apart; the test emits pressed instead.
    book.get_node_as<BaseButton>("Ksiazka")->pressed.emit();
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(text("Strona"), "TIP_1");
    EXPECT_EQ(text("Numer"), "1 / 3");
    EXPECT_TRUE(back->disabled());

    // From page 1 of 3, two presses reach the last page and two more must change nothing. Emitting
    // gets past the disabled state, so this tests the limit in the page turning itself.
    for (int i = 0; i < 4; ++i) next->pressed.emit();
    EXPECT_EQ(text("Strona"), "TIP_3");
    EXPECT_EQ(text("Numer"), "3 / 3");
    EXPECT_TRUE(next->disabled());
    back->pressed.emit();
    EXPECT_EQ(text("Strona"), "TIP_2");

    book.get_node_as<BaseButton>("Panel/Zamknij")->pressed.emit();
    EXPECT_FALSE(panel->visible());
    book.get_node_as<BaseButton>("Ksiazka")->pressed.emit();
    EXPECT_EQ(text("Strona"), "TIP_2") << "the book opens where the player left it";
}

TEST_F(WidgetFixture, TheInformationBoardOpensTheLeaderboards) {
    auto& board_node = manager.make_child<LeaderboardNode>();
    auto service = std::make_unique<RecordingGamesService>();
    // Taken before the pointer is moved away. The object itself stays where it is, so the
    // reference holds as long as the node keeps the service.
    RecordingGamesService& games = *service;
    board_node.set_service(std::move(service));
    auto& board = tree.root().make_child<InfoWoodBoard>();
    board.pressed.emit();
    board.pressed.emit();
    // Two presses give two shows, so the board does not stop after its first use.
    EXPECT_EQ(games.shows(), 2);
}

TEST_F(WidgetFixture, TheSeedFarmerRevealsTheCornBoardOnlyWhenHeNamesOne) {
    auto& field = tree.root().make_child<Node2D>("Field");
    auto& corn_board = field.make_child<Sprite>("CornBoard");
    corn_board.hide();
    // The farmer and CornBoard are siblings under Field, which is why the path "../CornBoard"
    // leads from one to the other.
    auto& farmer = field.make_child<FarmerNasion>();

    farmer._on_dostep_nasiona_kukurydzy_c();
    EXPECT_FALSE(corn_board.visible());
    EXPECT_TRUE(log.lines().empty()) << "an empty reference is no fault";

    // A path that is set but leads nowhere is logged, unlike the empty one, which means that this
    // farmer has no board.
    farmer.show_kukurydza_c_table = "../Missing";
    farmer._on_dostep_nasiona_kukurydzy_c();
    EXPECT_TRUE(
        log.contains("FarmerNasion /root/Field/FarmerNasion: show_kukurydza_c_table: nothing at \"../Missing\""));

    farmer.show_kukurydza_c_table = "../CornBoard";
    farmer._on_dostep_nasiona_kukurydzy_c();
    EXPECT_TRUE(corn_board.visible());
}

}  // namespace
}  // namespace orvik
