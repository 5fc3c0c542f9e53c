#include "app/app.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless_runner.hpp"
#include "app/reference_page.hpp"
#include "app/session_recorder.hpp"
#include "engine/class_reference.hpp"
#include "engine/content_check.hpp"
#include "engine/engine_classes.hpp"
#include "engine/folder_lock.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "frontend/font_text_sizer.hpp"
#include "frontend/game_window.hpp"
#include "game/ads/ads.hpp"
#include "game/analytics/analytics.hpp"
#include "game/catalogue/catalogue.hpp"
#include "game/catalogue/economy_item_data.hpp"
#include "game/catalogue/economy_tool.hpp"
#include "game/checks/world_checks.hpp"
#include "game/cloud/google_play_games.hpp"
#include "game/game_classes.hpp"
#include "game/record_kinds.hpp"
#include "game/shop/google_play_billing_plugin.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/language_file.hpp"
#include "game/state/leaderboard_node.hpp"
#include "game/state/manager.hpp"
#include "game/state/slot_names.hpp"
#include "plugins/desktop_app_events.hpp"
#include "plugins/desktop_game_analytics.hpp"
#include "plugins/desktop_games_service.hpp"
#include "plugins/desktop_rewarded_video.hpp"
#include "plugins/sandbox_billing_store.hpp"

namespace fs = std::filesystem;

namespace orvik {

namespace {

ClassRegistry make_registry() {
    ClassRegistry registry;
    register_engine_classes(registry);
    register_game_classes(registry);
    return registry;
}

}  // namespace

App::App(const CommandLine& line)
    : line_(line),
      files_(line.data_dir.value_or(Files::default_data_dir()), line.shared_dir.value_or(Files::default_shared_dir())),
#ifndef __EMSCRIPTEN__
      os_(line.os_name, line.headless ? DesktopOs::Browser::LogOnly : DesktopOs::Browser::Open),
#endif
      registry_(make_registry()),
      loader_(registry_, line.content_dir),
      images_(line.content_dir) {
    // The reference modes need nothing of the content folder, so none of its complaints either.
    if (!line.prints_reference()) {
        settings_.load_file(line.content_dir / kProjectFile);
        _load_translations();
    }
    tree_.set_services(EngineServices{&files_, &translation_, &os_, nullptr, &loader_, &settings_, &images_});
}

void App::_load_translations() {
    const fs::path folder = line_.content_dir / kTranslationsFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> tables;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".csv") tables.push_back(entry.path());
    }
    // Later tables override earlier ones, so the order must not depend on the file system.
    std::sort(tables.begin(), tables.end());
    for (const fs::path& table : tables) translation_.load_csv_file(table);
}

bool App::build_globals(std::vector<ContentError>* errors) {
    bool complete = true;
    for (const GlobalScene& global : kGlobalScenes) {
        std::unique_ptr<Node> node = loader_.instantiate(global.file, errors);
        if (!node) {
            log::line(std::string("app: cannot load the global service ") + global.name + " from " + global.file);
            complete = false;
            continue;
        }
        node->set_name(global.name);
        tree_.root().add_child(std::move(node));
    }
    return complete;
}

bool App::show_first_screen() {
    std::unique_ptr<Node> screen = loader_.instantiate(kFirstScreen);
    if (!screen) {
        log::line(std::string("app: cannot load the first screen ") + kFirstScreen);
        return false;
    }
    tree_.set_current_scene(std::move(screen));
    return true;
}

std::vector<ContentError> App::check_content() {
    std::vector<ContentError> errors;
    build_globals(&errors);
    // The globals' own files are checked again with the others; each fault is reported once.
    WorldChecks world(registry_, catalogue_keys(record_kinds));
    FontTextSizer sizer(line_.content_dir);
    world.check_layout(sizer);
    const SceneVisitor collect = [&world](const std::string& file, const Node& top) { world.collect(file, top); };
    std::vector<ContentError> found =
        orvik::check_content(loader_, tree_.root(), list_scene_files(line_.content_dir), collect);
    // A designer mending the screens asks for the layout's lines alone.
    if (line_.check_layout) return world.layout_faults();
    for (ContentError& fault : world.faults(translation_)) found.push_back(std::move(fault));
    for (ContentError& error : found) {
        if (std::find(errors.begin(), errors.end(), error) == errors.end()) errors.push_back(std::move(error));
    }
    if (std::optional<ContentError> fault = check_required_records(loader_, kItemRecords))
        errors.push_back(std::move(*fault));
    if (std::optional<ContentError> fault = check_project_file(line_.content_dir, kProjectFile))
        errors.push_back(std::move(*fault));
    return errors;
}

bool App::_has_content_folder() const {
    std::error_code ec;
    if (fs::is_directory(line_.content_dir, ec)) return true;
    std::cerr << "orvik: no content folder at " << line_.content_dir.string() << '\n';
    return false;
}

bool App::_has_item_records() {
    const std::optional<ContentError> fault = check_required_records(loader_, kItemRecords);
    if (fault) std::cerr << "orvik: " << fault->to_text() << '\n';
    return !fault;
}

int App::run() {
    if (line_.print_classes) return _run_print_classes();
    if (line_.update_reference) return _run_update_reference();
    if (line_.check_content) return _run_check_content();
    if (line_.update_economy) return _run_update_economy();
    if (line_.headless) return _run_headless();
    return _run_window();
}

int App::_run_check_content() {
    if (!_has_content_folder()) return kCannotStart;
    std::vector<ContentError> errors;
    size_t scenes = 0;
    {
        // The loader logs every fault as it meets it; here each is printed once, below.
        LogCapture quiet;
        errors = check_content();
        scenes = list_scene_files(line_.content_dir).size();
    }
    for (const ContentError& error : errors) std::cout << error.to_text() << '\n';
    if (!errors.empty()) {
        std::cout << "content faults: " << errors.size() << " in " << scenes << " scenes\n";
        return kContentFaults;
    }
    std::cout << "content ok: " << scenes << " scenes\n";
    return kOk;
}

int App::_run_update_economy() {
    if (!_has_content_folder() || !build_globals()) return kCannotStart;
    DataManager* data = DataManager::of(tree_.root());
    if (!data) return kCannotStart;
    // A loader of its own: the pass must read the files as they are on disk now.
    SceneLoader loader(registry_, line_.content_dir);
    return update_economy(loader, line_.content_dir, Catalogue::of(*data).paths<EconomyItemData>());
}

int App::_run_print_classes() {
    const std::vector<std::string> names =
        line_.print_classes->empty() ? registry_.class_names() : *line_.print_classes;
    const ClassReference reference = class_reference(registry_, names);
    for (const std::string& name : reference.unknown) std::cerr << "orvik: no registered class " << name << '\n';
    if (!reference.unknown.empty()) return kUsage;
    std::cout << reference.markdown;
    return kOk;
}

int App::_run_update_reference() {
    const fs::path& page = *line_.update_reference;
    std::ifstream in(page, std::ios::binary);
    if (!in) {
        std::cerr << "orvik: cannot read the page " << page.string() << '\n';
        return kContentFaults;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const ReferencePage written = rewrite_reference_blocks(registry_, text.str());
    for (const std::string& fault : written.faults) std::cerr << page.string() << ": " << fault << '\n';
    if (!written.faults.empty()) {
        std::cerr << "orvik: " << written.faults.size() << " faults in the class blocks; " << page.string()
                  << " is left as it was\n";
        return kContentFaults;
    }
    const std::string counted = " (" + std::to_string(written.classes) + " classes)";
    if (written.text == text.str()) {
        std::cout << "Reference: " << page.string() << " unchanged" << counted << '\n';
        return kOk;
    }
    // Whole or not at all: a page cut short by a full disk would lose the designers' prose.
    fs::path temporary = page;
    temporary += ".tmp";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << written.text;
        out.close();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) fs::rename(temporary, page, error);
    if (error) {
        fs::remove(temporary, error);
        std::cerr << "orvik: cannot write the page " << page.string() << '\n';
        return kContentFaults;
    }
    std::cout << "Reference: " << page.string() << " updated" << counted << '\n';
    return kOk;
}

bool App::_hold_data_folder() {
    if (data_lock_) return true;
    data_lock_ = std::make_unique<FolderLock>(files_.data_dir());
    switch (data_lock_->state()) {
    case FolderLock::State::Held: return true;
    case FolderLock::State::Unavailable:
        // Such a folder cannot take saves either, so two copies on it cannot mix one.
        log::line(data_lock_->fault());
        return true;
    case FolderLock::State::HeldElsewhere: break;
    }
    std::cerr << "orvik: the data folder " << files_.data_dir().string()
              << " is in use by another running copy of the game; this one does not start\n";
    return false;
}

void App::_remove_left_over_temps() {
    // Before anything reads a slot, so a save the last run did not finish is whole or not there.
    for (const std::string& line : files_.finish_interrupted_writes()) log::line(line);
    // An export or a cloud send cut short leaves its temp file beside the player's own files:
    // only ours go, by their names.
    if (!files_.shared_dir().empty()) {
        for (const std::string& line : files_.remove_left_over_temps(files_.shared_dir(), is_export_file_name))
            log::line(line);
    }
    for (const std::string& line : files_.remove_left_over_temps(line_.cloud_folder(files_.data_dir()),
                                                                 DesktopGamesService::is_snapshot_file_name))
        log::line(line);
}

bool App::start_play() {
    // Nothing of the data folder is touched, not even its left-overs, while another copy holds it.
    if (!_has_content_folder() || !_has_item_records() || !_hold_data_folder()) return false;
    _remove_left_over_temps();
    if (!build_globals()) return false;
    _connect_outside_services();
    tree_.set_restart_handler([this] { restart_play(); });
    return show_first_screen();
}

void App::restart_play() {
    Node& root = tree_.root();
    // The player who silenced the game is still holding the same phone: the switch stays.
    const bool sounds_on = Manager::sounds_on(root);
    // The screen goes first, while the services its nodes reach on leaving still exist; then the
    // services, the last built first.
    while (!root.children().empty()) root.remove_child(*root.children().back());
    if (!build_globals()) return;
    _connect_outside_services();
    if (Manager* manager = Manager::of(root)) {
        manager->sound_enabled = sounds_on;
        _choose_how_saves_are_written(*manager);
    }
    show_first_screen();
}

void App::_choose_how_saves_are_written(Manager& manager) {
#ifdef __EMSCRIPTEN__
    // No threads in the page; a save counts once IndexedDB holds it.
    manager.log_saves_once_persisted(os_);
#else
    manager.set_autosave_in_background(autosave_in_background_);
#endif
}

void App::_connect_outside_services() {
    // The desktop stand-ins live as long as the services that own them; files_ and os_ outlive both.
    if (auto* analytics = Analytics::of(tree_.root())) {
        analytics->set_clients(std::make_unique<DesktopGameAnalytics>(files_, os_),
                               std::make_unique<DesktopAppEvents>(files_, os_));
    }
    if (auto* ads = Ads::of(tree_.root())) {
        ads->set_client(std::make_unique<DesktopRewardedVideo>(
            *ads, RewardedVideoSettings::from_project(settings_),
            DesktopRewardedVideo::Behaviour::from_project(settings_, os_.name())));
    }
    // The browser build has no store; the shop then shows every pack as not available.
    if (os_.name() != "HTML5") {
        auto& billing = tree_.root().make_child<GooglePlayBillingPlugin>();
        billing.set_client(std::make_unique<SandboxBillingStore>(
            billing, files_, SandboxBillingStore::read_products(line_.content_dir / kSandboxProducts)));
    }
    // One games service for the leaderboards and the cloud saves; its answers wait under the
    // cloud service (or the root, in content without it).
    auto* cloud = GooglePlayGames::of(tree_.root());
    auto games = std::make_shared<DesktopGamesService>(cloud ? static_cast<Node&>(*cloud) : tree_.root(), files_,
                                                       line_.cloud_folder(files_.data_dir()));
    if (auto* board = LeaderboardNode::of(tree_.root())) board->set_service(games);
    if (cloud) cloud->set_plugin(games);
}

int App::_run_headless() {
    if (!line_.script) {
        std::cerr << "orvik: --headless needs --script FILE (or - for standard input)\n";
        return kUsage;
    }
    std::ifstream file;
    if (*line_.script != "-") {
        file.open(*line_.script);
        if (!file) {
            std::cerr << "orvik: cannot read the script " << *line_.script << '\n';
            return kUsage;
        }
    }
    if (!start_play()) return kCannotStart;
    std::istream& script = *line_.script == "-" ? std::cin : file;
    return HeadlessRunner(tree_, registry_, std::cerr).run(script);
}

int App::_run_window() {
    if (!_has_content_folder()) return kCannotStart;
    // The window first: a run that cannot be seen must not count as a start of the game.
    GameWindow window(line_.content_dir, settings_.get("application/name").to_text(),
                      [this] { return Manager::sounds_on(tree_.root()); });
    if (!window.is_open()) {
        std::cerr << "orvik: " << window.error()
                  << "; run the game with --headless --script FILE (see docs/SCRIPTING.md)\n";
        return kCannotStart;
    }
    if (!_hold_data_folder()) {
        _show_notice(window, kHeldElsewhereNotice);
        return kCannotStart;
    }
    // Before the game starts, so a recording that cannot be written leaves the player's files alone.
    std::unique_ptr<SessionRecorder> recorder;
    if (line_.record) {
        recorder = std::make_unique<SessionRecorder>(*line_.record);
        if (!recorder->is_open()) {
            std::cerr << "orvik: cannot write the recording " << line_.record->string() << '\n';
            return kUsage;
        }
    }
    if (!start_play()) return kCannotStart;
    if (recorder) recorder->begin(tree_, Random::clock_seed());
    autosave_in_background_ = true;
    if (Manager* manager = Manager::of(tree_.root())) _choose_how_saves_are_written(*manager);
    window.run(tree_, recorder.get());
    return kOk;
}

void App::_show_notice(GameWindow& window, const std::string& key) {
    auto notice = std::make_unique<Label>();
    notice->set_name("Notice");
    notice->set_text(key);
    notice->set_wrap_width(1000);
    const Label& shown = *notice;
    tree_.set_current_scene(std::move(notice));
    // In the player's language: reading its file changes nothing in the folder the other copy holds.
    translation_.set_locale(load_language_code(files_, shown, "the notice is in English").value_or("en"));
    window.show_until_dismissed(tree_);
}

}  // namespace orvik
