/*
 * Checks how CSV tables of texts are parsed, merged and looked up. The header names the locales,
 * and each row below it gives one key's texts. A lookup tries the current locale's column, then
 * that of its language, and at last returns the key itself; an empty or missing cell counts as no
 * text. Later tables merge into earlier ones, and a load of new texts or a change of locale moves
 * the revision. A faulty row is logged and makes the load return false, but good rows are kept.
 */
#include "engine/translation.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/log.hpp"

namespace orvik {
namespace {

// Holds both ways a text can be absent: KEY_WALUTA has an empty de cell, and the UI_EMPTY row ends
// after en. Neither counts as a fault, so loading this logs nothing.
constexpr std::string_view ui_csv =
    "keys,en,pl,de\n"
    "KEY_KUP,Buy,Kup,Kaufen\n"
    "KEY_WALUTA,coins,monet,\n"
    "UI_EMPTY,Empty\n";

TEST(TranslationTest, LooksUpCurrentLocaleAndFallsBackToKey) {
    Translation translation;
    LogCapture log;
    ASSERT_TRUE(translation.load_csv_text(ui_csv, "ui.csv"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(translation.locale(), "en");
    EXPECT_EQ(translation.locales(), (std::vector<std::string>{"en", "pl", "de"}));

    struct Case {
        const char* locale;
        const char* key;
        const char* text;
        // Tells a found text from a fallback, since tr returns a string in both cases.
        bool has;
    };
    const Case cases[] = {
        {"en", "KEY_KUP", "Buy", true},
        {"pl", "KEY_KUP", "Kup", true},
        {"de", "KEY_KUP", "Kaufen", true},
        {"de", "KEY_WALUTA", "KEY_WALUTA", false},  // empty cell
        {"pl", "UI_EMPTY", "UI_EMPTY", false},      // short row
        {"en", "mission_kowal_1_3", "mission_kowal_1_3", false},
        {"pl_PL", "KEY_WALUTA", "monet", true},  // no pl_PL column: the language's
        {"de-AT", "KEY_KUP", "Kaufen", true},
        {"ru", "KEY_KUP", "KEY_KUP", false},  // not in the table: no fallback to English
        {"", "KEY_KUP", "KEY_KUP", false},
    };
    for (const Case& c : cases) {
        translation.set_locale(c.locale);
        // The locale reads back just as it was set, even when another column answers: pl_PL stays
        // pl_PL while its texts come from pl. Both the underscore and the hyphen split off the
        // language.
        EXPECT_EQ(translation.locale(), c.locale);
        EXPECT_EQ(translation.tr(c.key), c.text) << c.locale << " " << c.key;
        EXPECT_EQ(translation.has(c.key), c.has) << c.locale << " " << c.key;
    }
}

TEST(TranslationTest, RevisionMovesWhenTheAnswersMayChange) {
    Translation translation;
    // Only a change in the number matters, not its value. An unchanged revision means that texts
    // looked up earlier still hold, which is why setting the same locale again must not move it.
    uint64_t before = translation.revision();
    translation.load_csv_text(ui_csv, "ui.csv");
    EXPECT_NE(translation.revision(), before) << "texts loaded";
    before = translation.revision();
    translation.set_locale("pl");
    EXPECT_NE(translation.revision(), before) << "a new locale";
    before = translation.revision();
    translation.set_locale("pl");
    EXPECT_EQ(translation.revision(), before) << "the same locale again";
    EXPECT_EQ(translation.tr("KEY_KUP"), "Kup");
}

TEST(TranslationTest, ReadsQuotedFieldsBomCrlfAndBlankLines) {
    // The byte order mark must be dropped, or the first header cell would not read as key. Inside
    // quotes a comma is text, a doubled quote is one quote and CRLF becomes a single line feed. A
    // quoted empty cell still counts as empty, so B has no pl text. A row of bare commas is passed
    // over in silence, and the last row needs no line end.
    const std::string text =
        "\xEF\xBB\xBF"
        "key,en,pl\r\n"
        "\r\n"
        "A,\"one, two\",\"jeden\r\ndwa\"\r\n"
        "B,\"say \"\"hi\"\"\",\"\"\r\n"
        "\n"
        "C,\"\"\"\",zażółć\r\n"
        ",,\n"
        "D,last,ostatni";
    Translation translation;
    LogCapture log;
    ASSERT_TRUE(translation.load_csv_text(text, "quoted.csv"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(translation.locales(), (std::vector<std::string>{"en", "pl"}));
    EXPECT_EQ(translation.tr("A"), "one, two");
    EXPECT_EQ(translation.tr("B"), "say \"hi\"");
    EXPECT_EQ(translation.tr("C"), "\"");
    EXPECT_EQ(translation.tr("D"), "last");
    translation.set_locale("pl");
    EXPECT_EQ(translation.tr("A"), "jeden\ndwa");
    EXPECT_EQ(translation.tr("B"), "B");
    EXPECT_EQ(translation.tr("C"), "zażółć");
    EXPECT_EQ(translation.tr("D"), "ostatni");
}

TEST(TranslationTest, LaterFilesMergeIntoEarlierOnes) {
    Translation translation;
    ASSERT_TRUE(translation.load_csv_text(ui_csv, "ui.csv"));
    ASSERT_TRUE(
        translation.load_csv_text("keys,ru,pl,en\n"
                                  "KEY_KUP,Купить,,Purchase\n"
                                  "KEY_NEW,Новый,Nowy,New\n",
                                  "more.csv"));
    // Columns are matched by name, not position: more.csv lists ru, pl, en, yet the known locales
    // keep their places and only ru is added at the end.
    EXPECT_EQ(translation.locales(), (std::vector<std::string>{"en", "pl", "de", "ru"}));
    // A cell with text replaces the earlier one, so Buy becomes Purchase.
    EXPECT_EQ(translation.tr("KEY_KUP"), "Purchase");
    translation.set_locale("pl");
    EXPECT_EQ(translation.tr("KEY_KUP"), "Kup");  // an empty cell keeps the earlier text
    EXPECT_EQ(translation.tr("KEY_NEW"), "Nowy");
    translation.set_locale("ru");
    EXPECT_EQ(translation.tr("KEY_KUP"), "Купить");
    translation.set_locale("de");
    EXPECT_EQ(translation.tr("KEY_NEW"), "KEY_NEW");
}

TEST(TranslationTest, RegionalColumnFallsBackToLanguagePerKey) {
    Translation translation;
    ASSERT_TRUE(translation.load_csv_text("keys,pt,pt_BR\nA,a-pt,a-br\nB,b-pt,\n", "pt.csv"));
    translation.set_locale("pt_BR");
    EXPECT_EQ(translation.tr("A"), "a-br");
    // The fallback is decided for each key: B has an empty pt_BR cell and takes the pt text, while
    // A keeps its regional one.
    EXPECT_EQ(translation.tr("B"), "b-pt");
    // A column loaded after the locale was chosen is used at once.
    translation.set_locale("id_ID");
    EXPECT_EQ(translation.tr("A"), "A");
    ASSERT_TRUE(translation.load_csv_text("keys,id\nA,a-id\n", "id.csv"));
    EXPECT_EQ(translation.tr("A"), "a-id");
}

TEST(TranslationTest, MalformedRowsAreReportedAndSkipped) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;     // keys whose English text loads
        std::vector<std::string> skipped;  // keys that stay untranslated
        const char* log;
    };
    const Case cases[] = {
        {"too_many.csv",
         "keys,en\nA,a\nB,b,stray\nC,c\n",
         {"A", "C"},
         {"B"},
         "Translation: too_many.csv:3: row has 3 fields but the header has 2; row skipped"},
        {"lines.csv",
         "keys,en\nA,\"two\nlines\"\nB,\"x\",\"y\"\nC,c\n",
         {"A", "C"},
         {"B"},
         "Translation: lines.csv:4: row has 3 fields"},
        {"unterminated.csv",
         "keys,en\nA,a\nB,\"open\nC,c\n",
         {"A"},
         {"B", "C"},
         "Translation: unterminated.csv:3: a quoted text is never closed"},
        {"no_key.csv", "keys,en\n,orphan\nA,a\n", {"A"}, {}, "Translation: no_key.csv:2: row has no key"},
        {"header.csv", "id,en\nA,a\n", {}, {"A", "id"}, "Translation: header.csv:1: the first column must be"},
        {"empty.csv", "\n\n", {}, {}, "Translation: empty.csv: no header row"},
        {"twice.csv", "keys,en,en\nA,a,b\n", {"A"}, {}, "Translation: twice.csv:1: locale \"en\" appears twice"},
    };
    for (const Case& c : cases) {
        Translation translation;
        LogCapture log;
        // False means that something was wrong, not that nothing was loaded; the kept keys below
        // must still be found.
        EXPECT_FALSE(translation.load_csv_text(c.text, c.name)) << c.name;
        EXPECT_TRUE(log.contains(c.log)) << c.name << ": " << (log.lines().empty() ? "" : log.lines()[0]);
        for (const std::string& key : c.kept) EXPECT_TRUE(translation.has(key)) << c.name << " " << key;
        for (const std::string& key : c.skipped) EXPECT_FALSE(translation.has(key)) << c.name << " " << key;
    }
}

TEST(TranslationTest, TrailingEmptyCellsPastTheHeaderAreAccepted) {
    Translation translation;
    LogCapture log;
    // The row has five cells under a header of three, but the extra two are empty. Only extra
    // cells with text, like stray in the test above, make a row faulty.
    EXPECT_TRUE(translation.load_csv_text("keys,en,pl\nA,a,b,,\n", "sheet.csv"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(translation.tr("A"), "a");
}

TEST(TranslationTest, LoadsFilesAndReportsUnreadableOnes) {
    // The process id in the name keeps test runs that overlap from sharing or deleting each
    // other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvik_translation_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(dir / "ui.csv", std::ios::binary) << ui_csv;

    Translation translation;
    LogCapture log;
    EXPECT_TRUE(translation.load_csv_file(dir / "ui.csv"));
    EXPECT_EQ(translation.tr("KEY_KUP"), "Buy");
    EXPECT_FALSE(translation.load_csv_file(dir / "missing.csv"));
    EXPECT_TRUE(log.contains("Translation: cannot read " + (dir / "missing.csv").string()));
    // A load that fails leaves the texts from earlier loads in place.
    EXPECT_EQ(translation.tr("KEY_KUP"), "Buy");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orvik
