/*
 * Prepares the save-slot screen: it counts starts in the options file, may show the rating prompt,
 * and puts the stored language in force. The options travel as one dictionary that load_options
 * reads, _count_start changes and save_options writes back, so members this code does not use are
 * kept. The language has its own file; choose_language updates the field, the locale and that file
 * together, while load_language goes from the file to the field and the locale.
 */
#include "game/slots/save_load_scene.hpp"

#include <memory>

#include "engine/class_registry.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"
#include "game/state/count_math.hpp"
#include "game/state/language_file.hpp"
#include "game/state/node_files.hpp"
#include "game/state/save_file_read.hpp"

namespace orvik {

namespace {
constexpr int64_t starts_before_prompt = 4;
constexpr std::string_view default_language = "en";
}  // namespace

void SaveLoadScene::register_class(ClassRegistry& registry) {
    auto builder = registry.add<SaveLoadScene>("SaveLoadScene", "Node2D");
    builder.setting("language", &SaveLoadScene::language)
        .method("save_language", {},
                [](SaveLoadScene& scene, const std::vector<Variant>&) {
                    scene.save_language();
                    return Variant();
                })
        .method("load_language", {},
                [](SaveLoadScene& scene, const std::vector<Variant>&) { return Variant(scene.load_language()); })
        .method("load_options", {},
                [](SaveLoadScene& scene, const std::vector<Variant>&) { return Variant(scene.load_options()); })
        .method("choose_language", {MethodInfo::Arg::Text}, [](SaveLoadScene& scene, const std::vector<Variant>& args) {
            scene.choose_language(args.empty() ? std::string() : args.front().as_text());
            return Variant();
        });
    for (const LanguageButton& language : language_buttons) {
        // The handler captures just the code, so it does not refer back to the loop's entry.
        builder.method("_on_" + std::string(language.button) + "_pressed", {},
                       [code = language.code](SaveLoadScene& scene, const std::vector<Variant>&) {
                           scene.choose_language(code);
                           return Variant();
                       });
    }
}

void SaveLoadScene::_ready() {
    const Os* os = tree() ? tree()->services().os : nullptr;
    // No start is counted in this build either, so the options file stays untouched here and the
    // rating prompt is not opened.
    if (os && os->name() == "HTML5") {
        _hide("RateGame");
        _hide("GooglePlayGamesButton");
    } else {
        _count_start();
    }
    // The device's language is not consulted: a player without a choice plays in English.
    if (!load_language()) _set_locale(std::string(default_language));
}

void SaveLoadScene::_count_start() const {
    DictionaryPtr options = load_options();
    // A damaged file keeps what it holds: this run counts from 0 and writes nothing.
    if (!options) return;
    const int64_t count = count_math::sum(count_math::from_value(options->get("start_app_count")), 1);
    options->set("start_app_count", count);
    // The count already includes this start: a stored 3 becomes 4 and stays quiet, a stored 4
    // becomes 5 and asks. Since any higher count passes too, the flag is what stops the prompt
    // from coming back.
    if (count > starts_before_prompt && !options->get("rate_first_show").as_bool(false)) {
        if (auto* prompt = get_node_as<CanvasItem>("HowLikeGame")) prompt->show();
        // Written by the save below together with the count, so later starts do not ask again.
        options->set("rate_first_show", true);
    }
    save_options(options);
}

void SaveLoadScene::save_options(const DictionaryPtr& options) const {
    const Files* files = files_of(*this);
    if (!files) return;
    // Null options are written as an empty object.
    const std::string text = to_json(Variant(options ? options : std::make_shared<Dictionary>()));
    for (const std::string& line : Files::lines_of(files->write_line(options_file, text))) log::line(line);
}

// Null means a damaged file and nothing else: a missing file or an absent file service gives a new
// empty dictionary, ready to be filled. Test for null before saving changed options, because
// save_options would write an empty object over the damaged file.
DictionaryPtr SaveLoadScene::load_options() const {
    const Files* files = files_of(*this);
    if (!files) return std::make_shared<Dictionary>();
    const JsonFileRead read = read_save_object(*files, options_file);
    switch (read.status) {
    case JsonFileRead::Status::Missing: return std::make_shared<Dictionary>();
    case JsonFileRead::Status::Loaded: return read.value.as_dictionary();
    case JsonFileRead::Status::Damaged: break;
    }
    log::node_line(*this, "options.save is damaged: " + read.reason);
    return nullptr;
}

void SaveLoadScene::save_language() const {
    if (const Files* files = files_of(*this)) write_language_file(*files, language);
}

// False leaves `language` and the locale as they were, so _ready can apply the default without
// recording it as the player's choice.
bool SaveLoadScene::load_language() {
    const Files* files = files_of(*this);
    if (!files) return false;
    std::optional<std::string> code = load_language_code(*files, *this, "using " + std::string(default_language));
    if (!code) return false;
    language = std::move(*code);
    _set_locale(language);
    return true;
}

void SaveLoadScene::choose_language(std::string_view code) {
    // Refused before anything changes, so the previous language stays in force and in its file.
    if (code.empty()) {
        log::node_line(*this, "no language code");
        return;
    }
    // Set before the save, because save_language writes this field.
    language = std::string(code);
    _set_locale(language);
    save_language();
}

void SaveLoadScene::_set_locale(const std::string& code) const { set_translation_locale(*this, code); }

void SaveLoadScene::_hide(std::string_view part) const {
    // A part the scene does not have is skipped.
    if (auto* item = get_node_as<CanvasItem>(part)) item->hide();
}

}  // namespace orvik
