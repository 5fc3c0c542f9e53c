/*
 * Tests what the save-slot screen does each time it opens: it counts the start in options.save,
 * decides whether the rating prompt appears, and takes the language from language.save. Each
 * open_screen() stands for one start of the game, and the files on disk carry the state from one
 * start to the next. Damaged files must be reported in the log and left untouched.
 */
#include "game/slots/save_load_scene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/content_check.hpp"
#include "engine/label.hpp"
#include "game/state/count_math.hpp"
#include "tests/game/slots/slots_fixture.hpp"

namespace orvik {
namespace {

using testing::SlotsFixture;

class SaveLoadScreen : public SlotsFixture {
protected:
    bool prompt_shown() const { return part("HowLikeGame").visible(); }
};

TEST_F(SaveLoadScreen, EveryScreenSceneIsFreeOfFaults) {
    const std::vector<std::string> files = {"scenes/save_load_scene.json", "scenes/slots/save_slot.json",
                                            "scenes/slots/are_you_sure_delete_slot.json",
                                            "scenes/slots/how_like_game.json"};
    // Each fault becomes a failure of its own, so one run lists them together.
    for (const ContentError& error : check_content(content, tree.root(), files)) ADD_FAILURE() << error.to_text();
}

TEST_F(SaveLoadScreen, FirstStartCountsOnceAndPlaysInEnglish) {
    // Set to another language first, so that English afterwards is the screen's doing and not the
    // state it found.
    translation.set_locale("pl");
    open_screen();
    EXPECT_EQ(read_file("options.save"), "{\"start_app_count\":1}\n");
    EXPECT_EQ(translation.locale(), "en");
    EXPECT_EQ(screen()->language, "en");
    // The default language is not saved; the file appears once a language button is pressed.
    EXPECT_FALSE(file_exists("language.save"));
    EXPECT_TRUE(part("RateGame").visible());
    EXPECT_FALSE(prompt_shown());
    EXPECT_EQ(part<Label>("Slot1/Label").displayed_text(), "Empty");
}

TEST_F(SaveLoadScreen, ThePromptOpensByItselfAtTheFifthStartOnly) {
    // Members the screen does not know survive every rewrite.
    write_file("options.save", "{\"music\":false}\n");
    // The file expected after each start. The fifth, index 4, gains "rate_first_show" as the
    // prompt opens, and that member keeps the prompt shut at the sixth.
    const std::vector<std::string> files = {
        "{\"music\":false,\"start_app_count\":1}\n",
        "{\"music\":false,\"start_app_count\":2}\n",
        "{\"music\":false,\"start_app_count\":3}\n",
        "{\"music\":false,\"start_app_count\":4}\n",
        "{\"music\":false,\"start_app_count\":5,\"rate_first_show\":true}\n",
        "{\"music\":false,\"start_app_count\":6,\"rate_first_show\":true}\n",
    };
    for (size_t start = 0; start < files.size(); ++start) {
        open_screen();
        EXPECT_EQ(prompt_shown(), start == 4) << "start " << start + 1;
        EXPECT_EQ(read_file("options.save"), files[start]) << "start " << start + 1;
    }
}

TEST_F(SaveLoadScreen, AStartCountPastAnyRealOneStopsAtTheLimitOfCounts) {
    const std::string at_limit =
        "{\"start_app_count\":" + std::to_string(count_math::limit) + ",\"rate_first_show\":true}\n";
    // The first is the largest signed 64-bit number, where adding one would overflow, and 1e300
    // fits no 64-bit integer. Each must end at count_math::limit.
    for (const char* count : {"9223372036854775807", "1e300", "1000000000000000"}) {
        write_file("options.save", std::string("{\"start_app_count\":") + count + ",\"rate_first_show\":true}\n");
        open_screen();
        EXPECT_EQ(read_file("options.save"), at_limit) << count;
    }
}

TEST_F(SaveLoadScreen, TheBrowserBuildHidesTheRateButtonAndCountsNothing) {
    os.set_name("HTML5");
    // Five starts, because on a phone the fifth is the one that opens the prompt.
    for (int start = 1; start <= 5; ++start) open_screen();
    EXPECT_FALSE(file_exists("options.save"));
    EXPECT_FALSE(part("RateGame").visible());
    EXPECT_FALSE(prompt_shown());
    EXPECT_EQ(translation.locale(), "en");
}

TEST_F(SaveLoadScreen, ADamagedOptionsFileIsLeftAsItIs) {
    // Plain text, an array where an object belongs, a blank line, and an object cut off inside a
    // value.
    const std::vector<std::string> damaged = {"start_app_count=4\n", "[4, true]\n", "\n",
                                              "{\"start_app_count\":4,\"rate_first_show\":fal\n"};
    for (const std::string& text : damaged) {
        write_file("options.save", text);
        log.clear();
        // Enough starts to open the prompt if they were counted in memory in spite of the damaged
        // file.
        for (int start = 1; start <= 5; ++start) open_screen();
        EXPECT_EQ(read_file("options.save"), text);
        EXPECT_FALSE(prompt_shown()) << text;
        ASSERT_FALSE(log.lines().empty()) << text;
        // rfind with position 0 finds the text at the very start or not at all, so this checks the
        // prefix and leaves the reason after it open.
        EXPECT_EQ(log.lines().front().rfind("SaveLoadScene /root/SaveLoadScene: options.save is damaged: ", 0), 0u)
            << log.lines().front();
    }
}

TEST_F(SaveLoadScreen, ALanguageButtonSetsTheLocaleAndTheNextStartKeepsIt) {
    struct Case {
        std::string button, code, empty_caption;
    };
    const std::vector<Case> cases = {{"Polski", "pl", "Pusty"},
                                     {"Niemiecki", "de", "Leer"},
                                     {"Rosyjski", "ru", "Пусто"},
                                     {"Indonezja", "id", "Kosong"},
                                     {"Angielski", "en", "Empty"}};
    write_file("options.save", "{\"rate_first_show\":true}\n");  // no prompt over the buttons
    for (const Case& c : cases) {
        open_screen();
        press("Languages/" + c.button);
        EXPECT_EQ(read_file("language.save"), "\"" + c.code + "\"\n");
        EXPECT_EQ(translation.locale(), c.code);
        EXPECT_EQ(part<Label>("Slot1/Label").displayed_text(), c.empty_caption);

        // A locale none of the buttons sets, so the right code after reopening can only come from
        // language.save.
        translation.set_locale("xx");
        open_screen();
        EXPECT_EQ(translation.locale(), c.code);
        EXPECT_EQ(screen()->language, c.code);
    }
}

TEST_F(SaveLoadScreen, ALanguageFileWithoutALanguageCodeMeansEnglish) {
    // The saved form is a JSON string with its quotes. A bare pl is not JSON, and a number or an
    // object is no string, even with the code inside it.
    for (const std::string text : {"pl\n", "5\n", "{\"language\":\"pl\"}\n", "\"\"\n"}) {
        write_file("language.save", text);
        // German beforehand makes the fall back to English visible.
        translation.set_locale("de");
        log.clear();
        open_screen();
        EXPECT_EQ(translation.locale(), "en") << text;
        EXPECT_EQ(screen()->language, "en") << text;
        // The fallback holds for the running game and is not written over the file.
        EXPECT_EQ(read_file("language.save"), text);
        ASSERT_EQ(log.lines().size(), 1u) << text;
        EXPECT_EQ(log.lines().front().rfind("SaveLoadScene /root/SaveLoadScene: language.save is damaged: ", 0), 0u)
            << log.lines().front();
    }
}

}  // namespace
}  // namespace orvik
