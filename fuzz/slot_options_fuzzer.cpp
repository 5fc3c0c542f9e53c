// The options or language file (the first byte picks which) read by the first screen as it
// opens. A damaged options file is never written over; what the screen writes, it reads.
#include "engine/files.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/reach.hpp"
#include "game/slots/save_load_scene.hpp"
#include "tests/support/game_fixture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    static fuzz::Reach reach({"options file", "language file"});
    if (size == 0) return 0;
    const bool options = data[0] % 2 == 0;
    const std::string file(options ? SaveLoadScene::options_file : SaveLoadScene::language_file);
    const std::string saved(fuzz::text_of(data + 1, size - 1));

    orvik::testing::GameWorld world;
    world.write_file(file, saved);
    auto& screen = world.tree.root().make_child<SaveLoadScene>();
    if (options) {
        const bool damaged = world.log.contains("options.save is damaged");
        reach.counted("options file", !damaged);
        fuzz::require(!damaged || world.read_file(file) == saved, "a damaged options file was written over");
        if (!damaged) fuzz::require(screen.load_options() != nullptr, "the options file it wrote does not read back");
    } else {
        reach.counted("language file", !world.log.contains(file + " is damaged"));
        screen.save_language();
        fuzz::require(screen.load_language(), "the language file it wrote does not read back");
    }
    return 0;
}
