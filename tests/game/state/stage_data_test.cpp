/*
 * Checks what the stage, temp and use data stores make of a save file and what they write back.
 * Temp data is kept by type and then by id in the data manager, and the stage store carries it in
 * its own file beside the stage map, so loading the stages also loads the temp data. Where a
 * second run of the game is needed, a test makes another world and writes the file text into it. A
 * store whose file could not be read refuses to save afterwards, which leaves the file as it was.
 */
#include "game/state/stage_data.hpp"

#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik {
namespace {

using testing::GameFixture;
using testing::GameWorld;

// Takes only valid JSON with an object at the top, as the parse result is dereferenced directly.
DictionaryPtr dict(std::string_view json) { return parse_json(json)->as_dictionary(); }

class TempData : public GameFixture {};

TEST_F(TempData, NothingStoredGivesANewUnstoredDictionaryEachTime) {
    DictionaryPtr first = data_manager.get_temp_data("Mission", "m1");
    // Written to a dictionary that nobody stored, so the second call does not see it. State that
    // should last has to be handed to add_temp_data.
    first->set("state", 1);
    DictionaryPtr second = data_manager.get_temp_data("Mission", "m1");
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->empty());
    EXPECT_TRUE(data_manager.data_to_save()->empty());
}

TEST_F(TempData, ReadingGivesTheStoredDictionaryItselfOrAnEmptyOneAndStoresNothing) {
    auto mark = std::make_shared<Dictionary>();
    mark->set("done", true);
    data_manager.add_temp_data("tutorial", "t1", mark);
    // Compares addresses: the reader gets the stored dictionary itself and not a copy.
    EXPECT_EQ(&data_manager.read_temp_data("tutorial", "t1"), mark.get());
    EXPECT_TRUE(data_manager.read_temp_data("tutorial", "t2").empty());
    // The id is looked up inside its type, so "t1" of "tutorial" is not found under "Mission".
    EXPECT_TRUE(data_manager.read_temp_data("Mission", "t1").empty());
    EXPECT_EQ(to_json(Variant(data_manager.data_to_save())), R"({"tutorial":{"t1":{"done":true}}})");
}

TEST_F(TempData, StoresTheDictionaryItselfAndTheLastOneWins) {
    auto old_state = std::make_shared<Dictionary>();
    auto state = std::make_shared<Dictionary>();
    data_manager.add_temp_data("GetDrop", "stacja", old_state);
    // The same type and id again: the new dictionary takes the place of the old one, with no
    // merging of their keys.
    data_manager.add_temp_data("GetDrop", "stacja", state);
    EXPECT_EQ(data_manager.get_temp_data("GetDrop", "stacja"), state);

    // An owner keeping the dictionary changes the stored state directly.
    state->set("odebrane", true);
    // Changes the same dictionary as the line above, here through the pointer fetched from the
    // manager, so both keys appear in the saved text.
    data_manager.get_temp_data("GetDrop", "stacja")->set("licznik", 3);
    EXPECT_EQ(to_json(Variant(data_manager.data_to_save())), R"({"GetDrop":{"stacja":{"odebrane":true,"licznik":3}}})");
}

TEST_F(TempData, LoadKeepsEntriesThatAreNotDictionariesAsTheyAre) {
    // Two kinds of misfit: a number where one entry's dictionary belongs, and an array where a
    // whole type's map belongs.
    const std::string map = R"({"tutorial":{"tutorial1":{"done":true},"bad":5},"Mission":[1]})";
    data_manager.data_to_load(dict(map));
    EXPECT_EQ(to_json(Variant(data_manager.data_to_save())), map);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{R"(DataManager: keeping temp data "tutorial" "bad" as it is: not an object)",
                                        R"(DataManager: keeping temp data "Mission" as it is: not an object)"}));
    // Readers pass them by; a new entry of a type that is not an object replaces it, said aloud.
    EXPECT_TRUE(data_manager.get_temp_data("tutorial", "bad")->empty());
    EXPECT_TRUE(data_manager.get_temp_data("Mission", "m1")->empty());
    EXPECT_TRUE(data_manager.read_temp_data("tutorial", "bad").empty());
    EXPECT_TRUE(data_manager.read_temp_data("Mission", "m1").empty());
    log.clear();
    data_manager.add_temp_data("Mission", "m1", std::make_shared<Dictionary>());
    // The array [1] is gone, and the type now holds only the new entry.
    EXPECT_EQ(to_json(data_manager.data_to_save()->get("Mission")), R"({"m1":{}})");
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"(DataManager: temp data "Mission" was not an object; replaced)"});
}

class StageStore : public GameFixture {};

TEST_F(StageStore, SavesPacksAndTempDataAndReadsThemBack) {
    EXPECT_TRUE(stages.get_data("dom").is_null());
    stages.first_start();
    // No slot was started, and the name is the one without a suffix, as for slot 1.
    EXPECT_EQ(stages.save_path(), "dane_etapy.save");
    EXPECT_TRUE(log.lines().empty());  // no file: nothing loaded, nothing logged

    // The variant and the store share one dictionary, which the pointer comparison below relies
    // on.
    Variant pack = Variant::new_dictionary();
    pack.as_dictionary()->set("aktualny_etap", 3);
    stages.set_data("dom", pack);
    EXPECT_EQ(stages.get_data("dom").as_dictionary(), pack.as_dictionary());  // the stored object itself
    data_manager.get_temp_data("x", "y");                                     // not stored
    auto counter = std::make_shared<Dictionary>();
    counter->set("count", 5);
    data_manager.add_temp_data("event_lifetime", "life_craft", counter);
    stages.save_game();
    const std::string line =
        R"({"stage_data":{"dom":{"aktualny_etap":3}},"temp_data":{"event_lifetime":{"life_craft":{"count":5}}}})";
    // The dictionary fetched for "x" and "y" is missing from the line, while the counter stands
    // under its type and id.
    EXPECT_EQ(read_file("dane_etapy.save"), line + "\n");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"StageData: save"});

    // The next run reads 5 back as the real 5.0 and writes it again as 5.
    GameWorld next;
    next.write_file("dane_etapy.save", line);
    next.stages.first_start();
    const Variant& count = next.data_manager.get_temp_data("event_lifetime", "life_craft")->get("count");
    EXPECT_TRUE(count.is_real());
    EXPECT_EQ(count.as_real(), 5.0);
    EXPECT_EQ(next.stages.get_data("dom").as_dictionary()->get("aktualny_etap"), Variant(3.0));
    next.stages.save_game();
    EXPECT_EQ(next.read_file("dane_etapy.save"), line + "\n");
    EXPECT_EQ(next.log.lines(), (std::vector<std::string>{"StageData: load", "StageData: save"}));
}

TEST_F(StageStore, FileFormsAndWhatTheyDoToTheTempDataInMemory) {
    struct Case {
        // The file is what the run loads; the other two are the parts expected in the file saved
        // right after it.
        const char* file;
        const char* stage_map;
        const char* temp_data;
    };
    const Case cases[] = {
        // Current form: the file's temp data replaces what was in memory.
        {R"({"stage_data":{"dom":{"aktualny_etap":1}},"temp_data":{"tutorial":{"tutorial1":{"a":1}}}})",
         R"({"dom":{"aktualny_etap":1}})", R"({"tutorial":{"tutorial1":{"a":1}}})"},
        // Older form: the whole object is the stage map; the temp data stays.
        {R"({"dom":{"aktualny_etap":4},"szopa":{"aktualny_etap":0}})",
         R"({"dom":{"aktualny_etap":4},"szopa":{"aktualny_etap":0}})", R"({"before":{"load":{}}})"},
        // Temp data without a stage map: no stage has advanced yet.
        {R"({"temp_data":{}})", "{}", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        GameWorld run;
        // Put in memory before the load to tell replacing from keeping: it is gone after the first
        // and third file and still there after the second.
        run.data_manager.add_temp_data("before", "load", std::make_shared<Dictionary>());
        run.write_file("dane_etapy.save", c.file);
        run.stages.first_start();
        EXPECT_EQ(run.log.lines(), std::vector<std::string>{"StageData: load"});
        run.stages.save_game();
        // Every form is saved back in the current one, so both keys can be read from the result
        // whatever the file looked like.
        const Variant saved = *parse_json(run.read_file("dane_etapy.save"));
        EXPECT_EQ(to_json(saved.as_dictionary()->get("stage_data")), c.stage_map);
        EXPECT_EQ(to_json(saved.as_dictionary()->get("temp_data")), c.temp_data);
    }
}

TEST_F(StageStore, TempDataTheGameCannotReadIsWrittenBackUnchanged) {
    // The number 5 and the array are of no use to readers, yet they must come out in the same
    // place with the same text.
    const std::string line =
        R"({"stage_data":{},"temp_data":{"tutorial":{"tutorial1":{"done":true},"bad":5},"Mission":[1,"x"]}})";
    write_file("dane_etapy.save", line);
    stages.first_start();
    stages.save_game();
    EXPECT_EQ(read_file("dane_etapy.save"), line + "\n");
}

TEST_F(StageStore, DamagedFileLoadsNothingAndIsNeverOverwritten) {
    // Broken syntax, two top values that are not objects, then a wrong type in either half. The
    // fourth file has a proper temp_data object, but one bad half refuses the whole file, so none
    // of it is taken.
    for (const char* file : {"{broken", "[]", "7", R"({"stage_data":5,"temp_data":{}})", R"({"temp_data":[1]})"}) {
        SCOPED_TRACE(file);
        GameWorld run;
        run.write_file("dane_etapy.save", file);
        run.stages.first_start();
        ASSERT_EQ(run.log.lines().size(), 1u);
        // rfind with position 0 matches only at the start of the line; the reason after the prefix
        // differs from file to file.
        EXPECT_EQ(run.log.lines()[0].rfind("StageData: cannot read dane_etapy.save: ", 0), 0u) << run.log.lines()[0];
        EXPECT_TRUE(run.data_manager.data_to_save()->empty());

        run.log.clear();
        // New data in memory does not lift the refusal: the store remembers the failed read until
        // it is asked to save.
        run.stages.set_data("dom", Variant::new_dictionary());
        run.stages.save_game();
        EXPECT_EQ(run.log.lines(),
                  std::vector<std::string>{"StageData: not saving, dane_etapy.save could not be read"});
        // Equal to the text written above, without the newline that a save would have added.
        EXPECT_EQ(run.read_file("dane_etapy.save"), file);
    }
}

// A stage map of the older form, `depth` containers deep counting the file's own object.
std::string older_form_map(int depth) {
    std::string text;
    // Depth 3 gives two openings here, then the innermost object, then two closing braces:
    // {"etap":{"etap":{"aktualny_etap":1}}}. The depth must be at least 1, or the count of closing
    // braces would go below zero.
    for (int level = 1; level < depth; ++level) text += "{\"etap\":";
    text += "{\"aktualny_etap\":1}";
    return text + std::string(static_cast<size_t>(depth - 1), '}');
}

TEST_F(StageStore, AnOlderFormMapIsTakenOnlyWhenItsCurrentFormCanBeReadBack) {
    // Saving moves the map under "stage_data", one container deeper, so 63 levels become 64, the
    // most the reader takes.
    const std::string deepest = older_form_map(json_max_depth - 1);
    write_file("dane_etapy.save", deepest);
    stages.first_start();
    stages.save_game();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"StageData: load", "StageData: save"}));
    GameWorld next;
    next.write_file("dane_etapy.save", read_file("dane_etapy.save"));
    next.stages.first_start();
    // Reading the saved file in another world proves that the deeper form is still within the
    // limit.
    EXPECT_EQ(next.log.lines(), std::vector<std::string>{"StageData: load"});
    EXPECT_EQ(to_json(Variant(next.stages.get_data("etap"))),
              to_json(*parse_json(deepest)->as_dictionary()->find("etap")));

    // One level more reads as a file, but saved one level down it would not.
    GameWorld too_deep;
    const std::string file = older_form_map(json_max_depth);
    // The parser itself accepts all 64 levels, so the refusal below comes from the store.
    ASSERT_TRUE(parse_json(file));
    too_deep.write_file("dane_etapy.save", file);
    too_deep.stages.first_start();
    // The map was refused at load, so this save is refused as well and the older file keeps its
    // contents.
    too_deep.stages.save_game();
    EXPECT_EQ(too_deep.log.lines(),
              (std::vector<std::string>{"StageData: cannot read dane_etapy.save: the stage map of the older form is "
                                        "nested too deep to be saved one level down",
                                        "StageData: not saving, dane_etapy.save could not be read"}));
    EXPECT_EQ(too_deep.read_file("dane_etapy.save"), file);
}

class UseDataStore : public GameFixture {};

TEST_F(UseDataStore, KeepsItsDictionaryWholeAcrossRuns) {
    // There is no file yet, so the store stays with its empty dictionary and saves it as {}.
    use_data.first_start();
    use_data.save_game();
    EXPECT_EQ(read_file("use_data.save"), "{}\n");
    use_data.data().as_dictionary()->set("obejrzane", Variant::new_array({Variant(1), Variant("x")}));
    use_data.save_game();

    GameWorld next;
    next.write_file("use_data.save", read_file("use_data.save"));
    next.use_data.first_start();
    EXPECT_EQ(next.log.lines(), std::vector<std::string>{"UseData: load"});
    EXPECT_EQ(to_json(next.use_data.data()), R"({"obejrzane":[1,"x"]})");
}

TEST_F(UseDataStore, DataTooDeepToReadBackIsNotSavedAndTheEarlierFileStays) {
    use_data.first_start();
    use_data.save_game();
    Variant deep = Variant::new_dictionary();
    // A copy of the variant shares its dictionary, so this one can walk down while deep keeps the
    // root.
    Variant at = deep;
    // Adds 63 dictionaries below the root, 64 levels in all.
    for (int level = 1; level < json_max_depth; ++level) {
        at.as_dictionary()->set("k", Variant::new_dictionary());
        at = at.as_dictionary()->get("k");
    }
    use_data.set_data(deep);
    log.clear();
    use_data.save_game();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UseData: save"});  // exactly the reader's limit

    // The array is empty but still counts as a container, which makes level 65.
    at.as_dictionary()->set("k", Variant::new_array());
    log.clear();
    use_data.save_game();
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"UseData: not saving, nested deeper than 64 levels; use_data.save is kept"});
    // The file still holds the save of exactly 64 levels, which the reader can take.
    EXPECT_TRUE(parse_json_file(read_file("use_data.save")));
}

TEST_F(UseDataStore, DamagedFileKeepsTheDesignerDataAndIsNeverOverwritten) {
    // Set before the load, so that a failed read has something it could wrongly clear.
    use_data.data().as_dictionary()->set("designer", true);
    write_file("use_data.save", "[1]");
    use_data.first_start();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UseData: cannot read use_data.save: not a JSON object"});
    EXPECT_EQ(to_json(use_data.data()), R"({"designer":true})");
    log.clear();
    use_data.save_game();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UseData: not saving, use_data.save could not be read"});
    EXPECT_EQ(read_file("use_data.save"), "[1]");
}

TEST(UseDataStoreAlone, WithoutAManagerWritesItsFileAtOnce) {
    testing::TempDir temp;
    Files files(temp / "data", temp / "shared");
    LogCapture log;
    // Declared after the folder, the files and the log, so the tree and the store in it are
    // destroyed first, while those still exist.
    SceneTree tree;
    EngineServices services;
    services.files = &files;
    tree.set_services(services);
    // Hangs directly under the root with no manager above it, so save_game has to write and log
    // within the call.
    auto& store = tree.root().make_child<UseItemData>();
    store.first_start();
    store.save_game();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UseData: save"});
    EXPECT_EQ(temp.read("data/use_data.save"), "{}\n");
}

}  // namespace
}  // namespace orvik
