/*
 * Relays between the plugin's signals and the cloud dialogue. The plugin can be set before or
 * after the node is ready, and whichever comes last runs _init, which connects the signals. A
 * request goes out only while signed_in_ is true; its answer comes back as a plugin signal, and
 * the handler forwards it to the dialogue cloud_menu_handle gives at that moment, or drops it when
 * there is none.
 */
#include "game/cloud/google_play_games.hpp"

#include "engine/class_registry.hpp"
#include "engine/global_service.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/os.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

GooglePlayGames::GooglePlayGames() : Node("GooglePlayGames") {}

void GooglePlayGames::register_class(ClassRegistry& registry) {
    registry.add<GooglePlayGames>("GooglePlayGames", "Node")
        .method("google_play_games_button_pressed", &GooglePlayGames::google_play_games_button_pressed)
        .method("get_save_from_cloud", {MethodInfo::Arg::Text},
                [](GooglePlayGames& service, const std::vector<Variant>& args) {
                    // front() on an empty list is undefined, so a call without an argument passes
                    // an empty slot id.
                    service.get_save_from_cloud(args.empty() ? std::string() : args.front().as_text());
                    return Variant();
                })
        .method("signed_in", {},
                [](GooglePlayGames& service, const std::vector<Variant>&) { return Variant(service.signed_in()); });
}

GooglePlayGames* GooglePlayGames::of(const Node& node) {
    return global_service<GooglePlayGames>(node, "GooglePlayGames");
}

// Clearing inited_ lets _init connect to the new plugin, and clearing signed_in_ keeps a sign-in
// made through the previous one from counting for it.
void GooglePlayGames::set_plugin(std::shared_ptr<GamesService> plugin) {
    plugin_ = std::move(plugin);
    inited_ = false;
    signed_in_ = false;
    // The app builds the global services from their scenes first and hands the plugin over after.
    if (is_ready() && is_inside_tree()) _init();
}

void GooglePlayGames::_ready() { _init(); }

// Both _ready and set_plugin end up here. inited_ stops a second pass, which would connect the
// signals again and bring each answer to its handler twice.
void GooglePlayGames::_init() {
    if (!plugin_ || inited_) return;
    inited_ = true;
    plugin_->initialise(SavedGamesOptions{});
    plugin_->sign_in_succeeded.connect(*this, [this](const std::string&) { _on_sign_in_success(); });
    plugin_->sign_in_failed.connect(*this, [this](int code) { _on_sign_in_failed(code); });
    plugin_->sign_out_succeeded.connect(*this, [this] { _on_sign_out_success(); });
    plugin_->sign_out_failed.connect(*this, [this] { _on_sign_out_failed(); });
    plugin_->game_saved.connect(*this, [this] { _on_game_saved(); });
    plugin_->game_save_failed.connect(*this, [this] { _on_game_save_failed(); });
    plugin_->game_loaded.connect(*this, [this](const std::string& content) { _on_game_loaded(content); });
    plugin_->game_load_failed.connect(*this, [this] { _on_game_load_failed(); });
    log::line("Google Play Games inited");
}

// A node outside the tree has no services to ask for the system, hence the test on tree(). inited_
// holds back a plugin handed over before _ready: its signals are not connected yet, so the sign-in
// answer would be lost.
bool GooglePlayGames::can_sign_in() const {
    const Os* os = tree() ? tree()->services().os : nullptr;
    return plugin_ && inited_ && os && os->name() == phone_system;
}

void GooglePlayGames::google_play_games_button_pressed() {
    if (!can_sign_in()) return;
    log::line("google_play_games_button_pressed");
    // signed_in_ does not change here; it turns true when sign_in_succeeded arrives.
    plugin_->sign_in();
}

void GooglePlayGames::send_save_to_cloud(const std::string& slot_id, const Variant& object) {
    log::line("send_save_to_cloud");
    if (!signed_in_) {
        log::line("Error, not sign in");
        if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_saved_fail();
        return;
    }
    // A snapshot the game could not read back would fail only when it is fetched, on another day.
    const std::optional<std::string> content = to_readable_json(object);
    if (!content) {
        log::line("send_save_to_cloud: slot " + slot_id + " is nested deeper than " + std::to_string(json_max_depth) +
                  " levels; nothing sent");
        // No plugin call is made on this path, so no game_save_failed would follow; the dialogue
        // has to be told here.
        if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_saved_fail();
        return;
    }
    // The outcome arrives as game_saved or game_save_failed, and neither signal carries the slot
    // id.
    plugin_->save_snapshot(slot_id, *content, std::string(snapshot_description));
}

void GooglePlayGames::get_save_from_cloud(const std::string& slot_id) {
    log::line("get_save_from_cloud");
    if (!signed_in_) {
        log::line("Error, not sign in");
        if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_load_fail();
        return;
    }
    // Set before the request goes out, since game_loaded brings only the content and its receiver
    // can learn the slot only from here. A fetch refused above leaves the previous id in place.
    save_id_from_cloud_ = slot_id;
    plugin_->load_snapshot(slot_id);
}

// The ref to the node guards the plain pointer beside it, so results must live at least as long as
// dialogue. A later call replaces both together.
void GooglePlayGames::set_cloud_menu_handle(Node& dialogue, SnapshotResults& results) {
    cloud_menu_ = dialogue.ref();
    cloud_menu_results_ = &results;
}

SnapshotResults* GooglePlayGames::cloud_menu_handle() const {
    // A dialogue that has left the tree (its screen replaced by the game) takes no answers either.
    const Node* dialogue = cloud_menu_.get();
    // The pointer says nothing about whether its target still exists, so it is given out only when
    // the ref still finds the node. Callers ask again for each answer instead of keeping it.
    return dialogue && dialogue->is_inside_tree() ? cloud_menu_results_ : nullptr;
}

void GooglePlayGames::_on_sign_in_success() {
    log::line("_on_sign_in_success");
    signed_in_ = true;
}

// The dialogue hears nothing of this, and signed_in_ stays as it was.
void GooglePlayGames::_on_sign_in_failed(int error_code) {
    log::line("_on_sign_in_failed, error_code: " + std::to_string(error_code));
}

void GooglePlayGames::_on_sign_out_success() {
    log::line("_on_sign_out_success");
    signed_in_ = false;
}

// A failed sign-out leaves signed_in_ unchanged, so a player who was signed in can still save and
// fetch.
void GooglePlayGames::_on_sign_out_failed() { log::line("_on_sign_out_failed"); }

void GooglePlayGames::_on_game_saved() {
    log::line("gpg_on_game_saved_success");
    if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_saved_success();
}

void GooglePlayGames::_on_game_save_failed() {
    log::line("gpg_on_game_saved_fail");
    if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_saved_fail();
}

// The text is forwarded exactly as received; parsing it is left to the dialogue.
void GooglePlayGames::_on_game_loaded(const std::string& content) {
    log::line("gpg_on_game_load_success");
    if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_load_success(content);
}

void GooglePlayGames::_on_game_load_failed() {
    log::line("gpg_on_game_load_fail");
    if (SnapshotResults* dialogue = cloud_menu_handle()) dialogue->gpg_on_game_load_fail();
}

}  // namespace orvik
