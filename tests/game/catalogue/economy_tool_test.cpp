/*
 * The economy update is run as a command would run it: update_economy loads each named scene file,
 * lets its EconomyManager derive the tiers and writes them back into the JSON text, keeping keys,
 * order and unknown fields. It returns 0 when all files could be handled and 1 when some could
 * not. The tests work on files in a temporary folder and compare the text byte for byte, so they
 * depend on the JSON layout checked by the last test. Running the tool again matters too, since a
 * pass starts from the tiers stored by the one before.
 */
#include "game/catalogue/economy_tool.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/json.hpp"
#include "engine/scene_loader.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;

// Raw materials placed after the goods made of them, so each pass carries the new values
// one step further.
constexpr const char* kUnordered = R"({
  "type": "Node",
  "name": "Economy",
  "comment": "kept as it is",
  "children": [
    {
      "type": "EconomyManager",
      "name": "Manager",
      "settings": {
        "price_tier_percent": 2
      },
      "children": [
        {
          "type": "EconomyItemData",
          "name": "Board",
          "settings": {
            "id": "wood_board",
            "price_base": 1,
            "price_tier": [0, 0, 0, 0, 0]
          },
          "children": [
            {
              "type": "EconomyItemResourceData",
              "settings": {
                "id": "drewno",
                "count": 0.5
              }
            }
          ]
        },
        {
          "type": "EconomyItemData",
          "name": "Wood",
          "children": [],
          "settings": {
            "id": "drewno",
            "price_base": 4
          }
        },
        {
          "type": "EconomyItemData",
          "name": "Nail"
        }
      ]
    }
  ]
}
)";

// The text expected after two runs with a factor of 2. Wood starts at its base of 4 and Board at 1
// + 0.5 × 4 = 3. Wood had no price_tier and gets one at the end of its settings, while its
// children stay in front of them; Nail had no settings at all and gets a block with five zeros.
constexpr const char* kOneStepLater = R"({
  "type": "Node",
  "name": "Economy",
  "comment": "kept as it is",
  "children": [
    {
      "type": "EconomyManager",
      "name": "Manager",
      "settings": {
        "price_tier_percent": 2
      },
      "children": [
        {
          "type": "EconomyItemData",
          "name": "Board",
          "settings": {
            "id": "wood_board",
            "price_base": 1,
            "price_tier": [3, 6, 12, 24, 48]
          },
          "children": [
            {
              "type": "EconomyItemResourceData",
              "settings": {
                "id": "drewno",
                "count": 0.5
              }
            }
          ]
        },
        {
          "type": "EconomyItemData",
          "name": "Wood",
          "children": [],
          "settings": {
            "id": "drewno",
            "price_base": 4,
            "price_tier": [4, 8, 16, 32, 64]
          }
        },
        {
          "type": "EconomyItemData",
          "name": "Nail",
          "settings": {
            "price_tier": [0, 0, 0, 0, 0]
          }
        }
      ]
    }
  ]
}
)";

class EconomyTool : public GameFixture {
protected:
    std::filesystem::path content() const { return temp / "content"; }
    std::string file(const std::string& name) const { return temp.read("content/" + name); }
    // A fresh loader per run, as the command line has.
    int run(const std::vector<std::string>& files) {
        SceneLoader fresh(registry, content());
        // The result is a status and not a number of failures: three bad files in one run still
        // give 1.
        return update_economy(fresh, content(), files);
    }
};

TEST_F(EconomyTool, WritesTheDerivedTiersAndKeepsTheRestOfTheFile) {
    temp.write("content/data/economy.json", kUnordered);
    EXPECT_EQ(run({"data/economy.json"}), 0);
    // The board read the wood's stored tier 0 (none yet: 0); a second pass brings 4 × 0.5.
    const std::string first = file("data/economy.json");
    EXPECT_NE(first.find("\"price_tier\": [1, 2, 4, 8, 16]"), std::string::npos) << first;
    EXPECT_EQ(run({"data/economy.json"}), 0);
    EXPECT_EQ(file("data/economy.json"), kOneStepLater);
    EXPECT_TRUE(log.contains("Economy: data/economy.json updated (3 records)"));

    // After the second run the values have settled, so a third one must find nothing to change and
    // report that instead of an update.
    log.clear();
    EXPECT_EQ(run({"data/economy.json"}), 0);
    EXPECT_EQ(file("data/economy.json"), kOneStepLater);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Economy: data/economy.json unchanged (3 records)"});
}

TEST_F(EconomyTool, RecordsOfAnInstancedFileAreLeftToThatFile) {
    temp.write("content/data/base.json",
               R"({"type": "EconomyItemData", "settings": {"id": "drewno", "price_base": 2}})");
    // The wood comes in through an instance and is derived first, at its base of 2. The board then
    // gets 0 + 1 × 2 = 2 and 2 × 1.56 = 3.12, just two tiers because its list holds two.
    const std::string outer = R"({
  "type": "EconomyManager",
  "children": [
    {
      "instance": "data/base.json"
    },
    {
      "type": "EconomyItemData",
      "name": "Board",
      "settings": {
        "id": "wood_board",
        "price_tier": [0, 0]
      },
      "children": [
        {
          "type": "EconomyItemResourceData",
          "settings": {
            "id": "drewno",
            "count": 1
          }
        }
      ]
    }
  ]
}
)";
    temp.write("content/data/economy.json", outer);
    EXPECT_EQ(run({"data/economy.json"}), 0);
    std::string expected = outer;
    // Replacing the six characters of the board's list is the only change expected, so the
    // instance entry must not gain a price_tier of its own.
    expected.replace(expected.find("[0, 0]"), 6, "[2, 3.12]");
    EXPECT_EQ(file("data/economy.json"), expected);
}

TEST_F(EconomyTool, LeavesAloneWhatItCannotUpdateAndSaysSo) {
    // The base price is a text where a number is needed, which makes the scene faulty although its
    // JSON is well formed.
    const std::string faulty =
        R"({"type": "EconomyManager", "children": [{"type": "EconomyItemData", "settings": {"price_base": "ten"}}]})";
    const std::string no_manager = R"({"type": "Node", "children": [{"type": "EconomyItemData"}]})";
    temp.write("content/data/faulty.json", faulty);
    temp.write("content/data/no_manager.json", no_manager);
    temp.write("content/data/good.json", R"({"type": "EconomyManager"})");

    // The good file comes last, which shows that the failures before it do not end the run.
    EXPECT_EQ(run({"data/faulty.json", "data/missing.json", "data/no_manager.json", "data/good.json"}), 1);
    EXPECT_EQ(file("data/faulty.json"), faulty);
    EXPECT_EQ(file("data/no_manager.json"), no_manager);
    // Without any records the file is still rewritten, because the one-line input differs from the
    // spread layout with its final newline; hence "updated (0 records)" below.
    EXPECT_EQ(file("data/good.json"), "{\n  \"type\": \"EconomyManager\"\n}\n");
    EXPECT_TRUE(log.contains("Economy: data/faulty.json: the scene has faults; not updated"));
    EXPECT_TRUE(log.contains("Economy: data/missing.json: cannot read the file; not updated"));
    EXPECT_TRUE(log.contains("Economy: data/no_manager.json: no EconomyManager in the scene; not updated"));
    EXPECT_TRUE(log.contains("Economy: data/good.json updated (0 records)"));
}

TEST_F(EconomyTool, TheGamesEconomyHoldsTheDerivedTiers) {
    // Opened in binary mode so that line endings arrive unchanged for the exact comparison.
    std::ifstream in(ORVIK_SOURCE_DIR "/content/data/economy.json", std::ios::binary);
    std::ostringstream stored;
    stored << in.rdbuf();
    // A file that cannot be opened gives an empty text, so the test stops here with a clear cause.
    ASSERT_FALSE(stored.str().empty());
    // The tool works on a copy, so the test never writes into the source tree.
    temp.write("content/data/economy.json", stored.str());

    EXPECT_EQ(run({"data/economy.json"}), 0);
    // One run must leave the text as it was, which holds only if the stored tiers are up to date
    // and settled. The message tells whoever changed a price what to do.
    EXPECT_EQ(file("data/economy.json"), stored.str()) << "run the economy update over content/data/economy.json";
}

TEST(PrettyJson, SpreadsContainersAndKeepsPlainListsOnOneLine) {
    // The value covers the layout cases: 1.0 is written as 1, a list of plain values stays on one
    // line, empty containers stay closed, and a list that holds another container is spread while
    // the inner [1] is not.
    const std::optional<Variant> value = parse_json_document(
        R"({"a": 1.0, "b": [1, 2.5, "x"], "c": {}, "d": [], "e": [{"f": null, "g": [[1], true]}], "h": "\"q\""})");
    ASSERT_TRUE(value);
    EXPECT_EQ(to_json_pretty(*value), R"({
  "a": 1,
  "b": [1, 2.5, "x"],
  "c": {},
  "d": [],
  "e": [
    {
      "f": null,
      "g": [
        [1],
        true
      ]
    }
  ],
  "h": "\"q\""
})");
    EXPECT_EQ(to_json(*value), R"({"a":1,"b":[1,2.5,"x"],"c":{},"d":[],"e":[{"f":null,"g":[[1],true]}],"h":"\"q\""})");
    // The sum is not exactly 0.3 in binary, so this checks that the pretty form writes such a
    // number just as number_text does.
    EXPECT_EQ(to_json_pretty(Variant(0.1 + 0.2)), number_text(0.1 + 0.2));
}

}  // namespace
}  // namespace orvik
