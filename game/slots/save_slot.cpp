/*
 * Draws one slot from what is on disk and turns its buttons into file, cloud and game actions.
 * Entry starts from the empty look and changes to the saved one when a save is found; after that
 * the caption, picture and trash button change only through reload_slot and delete_save, so code
 * that fills the slot's files has to call reload_slot. Whether the slot holds a save is asked of
 * the files anew each time, while the sign-in state is polled every frame and compared with
 * prev_signin_.
 */
#include "game/slots/save_slot.hpp"

#include <filesystem>
#include <system_error>

#include "engine/class_registry.hpp"
#include "engine/files.hpp"
#include "engine/json.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "game/cloud/google_play_games.hpp"
#include "game/slots/cloud_menu.hpp"
#include "game/slots/whole_slot.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/manager.hpp"
#include "game/state/node_files.hpp"
#include "game/state/slot_names.hpp"

namespace orvik {

namespace fs = std::filesystem;

void SaveSlot::register_class(ClassRegistry& registry) {
    registry.add<SaveSlot>("SaveSlot", "Node2D")
        .setting("id", &SaveSlot::id)
        .setting("icon", SettingType::Kind::Image, &SaveSlot::icon)
        .method("reload_slot", {MethodInfo::Arg::Text},
                [](SaveSlot& slot, const std::vector<Variant>& args) {
                    // A call without an argument still goes through and shows an empty caption.
                    slot.reload_slot(args.empty() ? std::string() : args.front().as_text());
                    return Variant();
                })
        .method("delete_save", &SaveSlot::delete_save)
        .method("_on_LoadButton_pressed", &SaveSlot::_on_LoadButton_pressed)
        .method("_on_ExportButton_pressed", &SaveSlot::_on_ExportButton_pressed)
        .method("_on_CloudSendButton_pressed", &SaveSlot::_on_CloudSendButton_pressed)
        .method("_on_CloudGetButton_pressed", &SaveSlot::_on_CloudGetButton_pressed);
}

// Without a file service or an id the answer is false, so such a view keeps its empty look and
// hides the send button.
bool SaveSlot::holds_save() const {
    const Files* files = files_of(*this);
    return files && !id.empty() && slot_holds_save(*files, id);
}

// The service is looked up only here. prev_signin_ is set before the first frame, so _process acts
// on real changes and does not repeat the button update made below. The empty look is drawn first
// because reload_slot only adds to it.
void SaveSlot::_ready() {
    if (GooglePlayGames* service = GooglePlayGames::of(*this)) service_ = service->ref<GooglePlayGames>();
    prev_signin_ = _signed_in();
    _set_caption("UI_EMPTY", empty_color);
    _show_trash(false);
    _update_cloud_buttons();
    if (holds_save()) reload_slot(id);
}

void SaveSlot::_process(double) {
    const bool signed_in = _signed_in();
    if (signed_in == prev_signin_) return;
    prev_signin_ = signed_in;
    _update_cloud_buttons();
}

// The caption comes from slot_id, but the send button still depends on the files of this view's
// own id. With no icon set, the picture stays as it was.
void SaveSlot::reload_slot(std::string_view slot_id) {
    _set_caption(std::string(slot_id), saved_color);
    _show_trash(true);
    if (!icon.empty()) {
        if (auto* picture = get_node_as<Sprite>("Sprite")) picture->set_texture(icon);
    }
    _update_cloud_buttons();
}

// Both checks come before anything is touched, so a refused delete leaves the files and the view
// as they were.
void SaveSlot::delete_save() {
    if (!_has_id()) return;
    if (!slot_is_deletable(id)) {
        log::node_line(*this, "slot " + id + " cannot be deleted");
        return;
    }
    log::line("delete: " + id);
    _set_caption("Empty", empty_color);
    if (auto* picture = get_node_as<Sprite>("Sprite")) picture->set_texture("");
    _show_trash(false);
    // Named by the slot suffix like every store file: for slots 2 and 3 that is the slot id
    // itself, and for slot 1 it names the real files, not "item_data1.save".
    if (const Files* files = files_of(*this)) remove_slot_files(*files, id);
    // Has to follow the removal: the send button's visibility is read from the files, and asking
    // earlier would still find the save.
    _update_cloud_buttons();
}

void SaveSlot::_on_LoadButton_pressed() {
    if (DataManager* data = DataManager::of(*this)) data->load_data();
    if (Manager* manager = Manager::of(*this)) {
        manager->start_game(id);
    } else {
        log::node_line(*this, "no Manager to start slot " + id);
    }
}

void SaveSlot::_on_ExportButton_pressed() {
    const Files* files = files_of(*this);
    if (!files || !_has_id()) return;
    // The id names a file outside the data folder, so only a slot number may reach it.
    if (!is_slot_id(id)) {
        log::line("export: \"" + id + "\" is not a slot number; nothing exported");
        return;
    }
    // Without shared storage there is nowhere to export to, and the player is not told.
    if (files->shared_dir().empty()) return;
    // The error code overload of absolute reports a failure through error instead of throwing; an
    // export without a usable shared folder then ends without a message.
    std::error_code error;
    const fs::path shared = fs::absolute(files->shared_dir(), error);
    if (error || !files->exists(shared.string())) return;
    const FileResult<> folder = files->make_dirs((shared / "ORVIK").string());
    // A folder that cannot be made is logged but does not stop the export, because the target lies
    // directly in the shared folder.
    if (!folder) log::line(folder.fault());
    log::line(folder ? "exists" : "not exists");
    const std::string target = (shared / export_file_name(id)).string();
    // A slot without a save would still read as an object with empty members and overwrite the
    // earlier export. When there is no earlier export, that nearly empty object is written.
    if (!holds_save() && files->exists(target)) {
        log::line("export: slot " + id + " holds no save; the earlier export is kept");
        return;
    }
    const std::optional<DictionaryPtr> object = read_slot_files(*files, id);
    if (!object) {
        // A copy without the damaged file would replace a sound earlier export.
        log::line("export: slot " + id + " not exported");
        return;
    }
    for (const std::string& line : Files::lines_of(files->write_line(target, to_json(Variant(*object)))))
        log::line(line);
}

void SaveSlot::_on_CloudSendButton_pressed() {
    // The menu is looked up through the parent because it is a sibling; without a parent or a menu
    // the press does nothing.
    if (auto* menu = parent() ? parent()->get_node_as<CloudMenu>("CloudMenu") : nullptr) menu->send_to_cloud(id);
}

void SaveSlot::_on_CloudGetButton_pressed() {
    if (auto* menu = parent() ? parent()->get_node_as<CloudMenu>("CloudMenu") : nullptr) menu->get_from_cloud(id);
}

bool SaveSlot::_signed_in() const {
    const GooglePlayGames* service = service_.get();
    return service && service->signed_in();
}

// Fetching needs only the sign-in, so an empty slot can be filled from the cloud; sending also
// needs a save to send.
void SaveSlot::_update_cloud_buttons() const {
    const bool signed_in = _signed_in();
    if (auto* send = get_node_as<CanvasItem>("CloudSendButton")) send->set_visible(signed_in && holds_save());
    if (auto* get = get_node_as<CanvasItem>("CloudGetButton")) get->set_visible(signed_in);
}

bool SaveSlot::_has_id() const {
    // An empty id would name slot 1's files, which this view does not stand for.
    if (id.empty()) log::node_line(*this, "has no slot id");
    return !id.empty();
}

void SaveSlot::_set_caption(std::string text, const Color& color) const {
    auto* caption = get_node_as<Label>("Label");
    if (!caption) return;
    caption->set_text(std::move(text));
    caption->set_font_color(color);
}

void SaveSlot::_show_trash(bool shown) const {
    if (auto* trash = get_node_as<CanvasItem>("TrashButton")) trash->set_visible(shown);
}

}  // namespace orvik
