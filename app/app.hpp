#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/command_line.hpp"
#include "engine/class_registry.hpp"
#include "engine/content_check.hpp"
#include "engine/files.hpp"
#include "engine/folder_lock.hpp"
#include "engine/image_size.hpp"
#include "engine/os.hpp"
#include "engine/project_settings.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "engine/translation.hpp"

namespace orvik {

class GameWindow;
class Manager;

// The whole game for one run: the platform services, the class registry, the scene loader
// and the scene tree with the global services under its root, built from the content folder.
class App {
public:
    // What main() returns besides the runner's own codes.
    enum ExitCode { kOk = 0, kContentFaults = 1, kUsage = 2, kCannotStart = 3 };

    explicit App(const CommandLine& line);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Does what the command line asks and gives the process's exit status.
    int run();

    // Instances the global services under the root by their fixed names. False, with a log
    // line, when one of their scenes does not load. Their scenes' faults go to `errors`.
    bool build_globals(std::vector<ContentError>* errors = nullptr);
    // Shows the first screen as the current scene; false, with a log line, when it does not load.
    bool show_first_screen();
    // The world a play run needs: the data folder held for this run and cleaned up, the globals
    // with their outside services, then the first screen. False when the game cannot start (also
    // when another running copy holds the data folder: then nothing in it is touched).
    bool start_play();
    // Frees everything under the root and builds the play world again, as a new start of the
    // app would: fresh global services (so no count, timer or temp data of the slot left
    // behind outlives it) and the first screen; only the sound switch is kept. The tree calls
    // it when the game asks to restart.
    void restart_play();
    // Every fault of every scene file, as check_content finds them with the globals in place.
    std::vector<ContentError> check_content();

    SceneTree& tree() { return tree_; }
    const ClassRegistry& registry() const { return registry_; }
    const ProjectSettings& settings() const { return settings_; }
    const Files& files() const { return files_; }
    const Translation& translation() const { return translation_; }

    // The global services, in the order they are built: each scene's top node takes the name.
    struct GlobalScene {
        const char* name;
        const char* file;
    };
    static constexpr GlobalScene kGlobalScenes[] = {
        {"DataManager", "scenes/globals/data_manager.json"},
        {"Manager", "scenes/globals/manager.json"},
        {"Analytics", "scenes/globals/analytics.json"},
        {"Ads", "scenes/globals/ads.json"},
        {"Helper", "scenes/globals/helper.json"},
        {"GooglePlayGames", "scenes/globals/google_play_games.json"},
    };
    static constexpr const char* kFirstScreen = "scenes/save_load_scene.json";
    // Without them the item store would save an empty item file over the player's.
    static constexpr RequiredRecords kItemRecords{"scenes/globals/items.json", "ItemData"};
    static constexpr const char* kProjectFile = "project.json";
    static constexpr const char* kTranslationsFolder = "translations";
    // What the desktop's sandbox store sells, and at what price.
    static constexpr const char* kSandboxProducts = "store/sandbox_products.json";
    // The translation key of what the window shows the player before it closes when another copy
    // holds the data folder (content/translations/flow.csv).
    static constexpr const char* kHeldElsewhereNotice = "NOTICE_SAVES_IN_USE";

private:
    // --print-classes: the Markdown reference of the named classes (or all) on standard output.
    int _run_print_classes();
    // --update-reference: the page's class blocks written anew; a faulty page is left untouched.
    int _run_update_reference();
    int _run_check_content();
    int _run_update_economy();
    int _run_headless();
    int _run_window();
    // Hands the global services their desktop clients of the outside services.
    void _connect_outside_services();
    // The window run autosaves in the background on the desktop; the browser has no threads and
    // counts a save once the page's storage holds it.
    void _choose_how_saves_are_written(Manager& manager);
    void _load_translations();
    // Takes the data folder for this run, once. False, with the line on standard error, when
    // another running copy holds it: then nothing of the folder may be touched.
    bool _hold_data_folder();
    // The start's clean-up: interrupted saves of the data folder finished or dropped, and the
    // temp files of our own files left in the data, shared and cloud folders removed.
    void _remove_left_over_temps();
    // The text on an otherwise empty window until the player closes it.
    void _show_notice(GameWindow& window, const std::string& key);
    bool _has_content_folder() const;
    bool _has_item_records();

    CommandLine line_;
    Files files_;
    // Held from the start of a play run until the app is gone, after the tree's last save.
    std::unique_ptr<FolderLock> data_lock_;
    Translation translation_;
#ifdef __EMSCRIPTEN__
    BrowserOs os_;
#else
    DesktopOs os_;
#endif
    ClassRegistry registry_;
    ProjectSettings settings_;
    SceneLoader loader_;
    ImageSizes images_;
    bool autosave_in_background_ = false;
    // Last, so it is torn down while the services its nodes use still exist.
    SceneTree tree_;
};

}  // namespace orvik
