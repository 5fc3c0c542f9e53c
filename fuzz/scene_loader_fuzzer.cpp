// A scene file of any content, among the game's own scenes it may instance, builds what is
// sound and reports the rest.
#include <filesystem>
#include <fstream>

#include "engine/class_registry.hpp"
#include "engine/engine_classes.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/reach.hpp"
#include "game/game_classes.hpp"
#include "tests/support/temp_dir.hpp"

namespace {
// Copies the content folder once per process, so the fuzzed scene is written beside the game's own
// scenes without touching the source tree.
struct GameContent {
    GameContent() {
        std::filesystem::copy(ORVIK_SOURCE_DIR "/content", folder.path(), std::filesystem::copy_options::recursive);
    }
    orvik::testing::TempDir folder;
};

struct GameClasses {
    GameClasses() {
        orvik::register_engine_classes(registry);
        orvik::register_game_classes(registry);
    }
    orvik::ClassRegistry registry;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvik;
    static fuzz::Reach reach({"scene loader"});
    static const GameContent content;
    LogCapture quiet;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it. Truncating keeps the tail of a longer earlier input out.
    std::ofstream(content.folder / "fuzz.json", std::ios::binary | std::ios::trunc) << fuzz::text_of(data, size);
    static const GameClasses classes;
    SceneLoader loader(classes.registry, content.folder.path());
    std::vector<ContentError> errors;
    // Only a null result counts as refused; a scene that was built counts as taken even if errors
    // were reported.
    reach.counted("scene loader", loader.instantiate("fuzz.json", &errors) != nullptr);
    return 0;
}
