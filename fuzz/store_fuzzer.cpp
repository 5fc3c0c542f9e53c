// One save file of slot 1 (the first byte picks which) through the real start of a game.
// A file the stores refuse is never written over; a file they write, a new run reads.
#include <array>

#include "fuzz/fuzz_input.hpp"
#include "fuzz/json_mutator.hpp"
#include "fuzz/reach.hpp"
#include "game/slots/whole_slot.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using orvik::testing::GameWorld;

// A run with a few real items, so the item file has records to fill.
struct Run : GameWorld {
    Run() {
        add_item("coin", 0);
        add_item("wood", 0, 50);
        add_item("water", 0, 10);
    }
    bool refused(const std::string& file) const { return log.contains("cannot read " + file); }
};

// The tag each store starts its log lines with, by the base name of its file.
std::string_view store_of(std::string_view base) {
    using namespace orvik;
    if (base == kItemFile) return "ItemData";
    if (base == kUseDataFile) return "UseData";
    if (base == kStageFile) return "StageData";
    return "PlantData";
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    return orvik::fuzz::mutate_json_input(data, size, max_size, seed, 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    static fuzz::Reach reach({"ItemData", "UseData", "StageData", "PlantData"});
    if (size == 0) return 0;
    const std::string_view base = kExportedFiles[data[0] % kExportedFiles.size()].base;
    const std::string file = slot_file_name(base, "1");
    const std::string saved(fuzz::text_of(data + 1, size - 1));

    std::string written;
    {
        Run first;
        first.write_file(file, saved);
        first.manager.start_game("1");
        first.manager.save_game();
        written = first.read_file(file);
        const std::string_view store = store_of(base);
        if (first.log.contains(std::string(store) + ": load")) reach.took(store);
        if (first.refused(file)) {
            reach.refused(store);
            fuzz::require(written == saved, file + " was refused and then written over");
            return 0;
        }
    }
    Run second;
    second.write_file(file, written);
    second.manager.start_game("1");
    fuzz::require(!second.refused(file), "the game cannot read the " + file + " it wrote: " + written);
    return 0;
}
