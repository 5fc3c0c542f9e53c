/*
 * Runs two exchanges with the games service, one sending a slot's save and one fetching it.
 * Sending asks first, then builds the object and waits; fetching waits first, checks the content,
 * and asks before writing files. slot_name_ carries the slot from the opening call to the later
 * button handlers, and temp_data_ holds a checked fetch until the player answers. waiting_ names
 * the request under way: _wait_for sets it, and a matching answer or the timer clears it, so
 * whichever comes first decides the outcome.
 */
#include "game/slots/cloud_menu.hpp"

#include "engine/class_registry.hpp"
#include "engine/label.hpp"
#include "engine/log.hpp"
#include "engine/os.hpp"
#include "engine/scene_part.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "game/cloud/google_play_games.hpp"
#include "game/slots/cloud_object.hpp"
#include "game/slots/save_slot.hpp"
#include "game/slots/whole_slot.hpp"
#include "game/state/manager.hpp"
#include "game/state/node_files.hpp"
#include "game/state/slot_names.hpp"
#include "game/state/slot_store.hpp"

namespace orvik {

namespace {
// A missing argument becomes an empty slot id, left to the checks in _signed_in_service.
Variant with_slot(CloudMenu& menu, const std::vector<Variant>& args, void (CloudMenu::*request)(const std::string&)) {
    (menu.*request)(args.empty() ? std::string() : args.front().as_text());
    return Variant();
}
}  // namespace

CloudMenu::CloudMenu() : Node2D("CloudMenu") {
    wait_timer_ = &make_child<Timer>("WaitTimer");
    wait_timer_->one_shot = true;
    wait_timer_->timeout.connect(*this, [this] {
        if (waiting_ == Request::none) return;
        // Cleared before Failed shows, so a late answer no longer matches in _takes_answer and
        // cannot replace the panel while no new request waits.
        waiting_ = Request::none;
        _fail("no answer from the games service in time");
    });
}

void CloudMenu::register_class(ClassRegistry& registry) {
    registry.add<CloudMenu>("CloudMenu", "Node2D")
        .setting("wait_seconds", &CloudMenu::wait_seconds)
        .method("send_to_cloud", {MethodInfo::Arg::Text},
                [](CloudMenu& menu, const std::vector<Variant>& args) {
                    return with_slot(menu, args, &CloudMenu::send_to_cloud);
                })
        .method("get_from_cloud", {MethodInfo::Arg::Text},
                [](CloudMenu& menu, const std::vector<Variant>& args) {
                    return with_slot(menu, args, &CloudMenu::get_from_cloud);
                })
        .method("_on_SendYesButton_pressed", &CloudMenu::_on_SendYesButton_pressed)
        .method("_on_SendNoButton_pressed", &CloudMenu::_on_SendNoButton_pressed)
        .method("_on_GetYesButton_pressed", &CloudMenu::_on_GetYesButton_pressed)
        .method("_on_GetNoButton_pressed", &CloudMenu::_on_GetNoButton_pressed)
        .method("_on_SuccessOkButton_pressed", &CloudMenu::_on_SuccessOkButton_pressed)
        .method("_on_FailedOkButton_pressed", &CloudMenu::_on_FailedOkButton_pressed);
}

void CloudMenu::_ready() {
    // A screen without the service is accepted here; later requests look the service up again
    // instead of keeping a pointer from this moment.
    if (GooglePlayGames* service = GooglePlayGames::of(*this)) service->set_cloud_menu_handle(*this, *this);
}

std::string_view CloudMenu::shown_panel() const {
    // The dialogue itself is tested first, because a panel may keep its own visible flag while the
    // node around it is hidden.
    if (!visible()) return {};
    for (std::string_view panel : panels) {
        const auto* item = get_node_as<CanvasItem>(panel);
        if (item && item->visible()) return panel;
    }
    return {};
}

GooglePlayGames* CloudMenu::_signed_in_service(const std::string& slot_id) {
    // Stored before the checks, so slot_name() gives the slot asked for even when null is returned
    // and no panel opens.
    slot_name_ = slot_id;
    GooglePlayGames* service = GooglePlayGames::of(*this);
    if (!service || !service->signed_in()) return nullptr;
    // The slot id names the snapshot and the slot's files, so only a slot number may reach them.
    if (!is_slot_id(slot_id)) {
        log::node_line(*this, "\"" + slot_id + "\" is not a slot number");
        return nullptr;
    }
    service->set_cloud_menu_handle(*this, *this);
    return service;
}

void CloudMenu::send_to_cloud(const std::string& slot_id) {
    // Nothing is sent yet: this opens the question, and _on_SendYesButton_pressed does the sending
    // for the slot kept in slot_name_.
    if (_signed_in_service(slot_id)) _show_panel("SendToCloud");
}

void CloudMenu::get_from_cloud(const std::string& slot_id) {
    GooglePlayGames* service = _signed_in_service(slot_id);
    if (!service) return;
    // The wait begins before the call, because an answer given inside get_save_from_cloud would be
    // dropped while waiting_ is still none.
    _wait_for(Request::fetch);
    service->get_save_from_cloud(slot_id);
}

void CloudMenu::_on_SendNoButton_pressed() {
    log::line("_on_SendNoButton_pressed");
    _close();
}

void CloudMenu::_on_SendYesButton_pressed() {
    log::line("_on_SendYesButton_pressed");
    const Files* files = files_of(*this);
    const Os* os = tree() ? tree()->services().os : nullptr;
    GooglePlayGames* service = GooglePlayGames::of(*this);
    if (!files || !os || !service) {
        _fail("no files, clock or games service");
        return;
    }
    // Built after the player agrees, so the snapshot carries the files and local time of this
    // moment, not those of when the question opened.
    const std::optional<DictionaryPtr> object = make_cloud_object(*files, slot_name_, os->local_date_time());
    if (!object) {
        _fail("slot " + slot_name_ + " not sent");
        return;
    }
    _wait_for(Request::send);
    service->send_save_to_cloud(slot_name_, Variant(*object));
}

void CloudMenu::gpg_on_game_saved_success() {
    log::line("on_game_saved_success");
    if (_takes_answer(Request::send)) _show_panel("Success");
}

void CloudMenu::gpg_on_game_saved_fail() {
    log::line("_on_game_saved_fail");
    if (_takes_answer(Request::send)) _show_panel("Failed");
}

void CloudMenu::gpg_on_game_load_success(const std::string& content) {
    log::line("_on_game_load_success");
    if (!_takes_answer(Request::fetch)) return;
    CloudObjectRead read = read_cloud_object(content);
    // The stores are asked only when the content itself could be read, so problem holds a single
    // reason: the reader's or the first refusing store's.
    if (read.object) read.problem = _stores_refusal(*read.object);
    if (!read.object || !read.problem.empty()) {
        // An earlier fetch must not outlive a refused one, or a Yes could still write the older
        // save.
        temp_data_ = nullptr;
        _fail("the save from the cloud cannot be taken: " + read.problem);
        return;
    }
    temp_data_ = std::move(read.object);
    // Filled in before the panel shows; without the label the question still opens.
    if (auto* date = find_part<Label>(*this, "GetFromCloud/Date")) date->set_text(read.date);
    _show_panel("GetFromCloud");
}

void CloudMenu::gpg_on_game_load_fail() {
    log::line("_on_game_load_fail");
    if (_takes_answer(Request::fetch)) _show_panel("Failed");
}

void CloudMenu::_on_GetNoButton_pressed() {
    log::line("_on_GetNoButton_pressed");
    _close();
}

void CloudMenu::_on_GetYesButton_pressed() {
    log::line("_on_GetYesButton_pressed");
    const Files* files = files_of(*this);
    // The write runs only with a file service and a fetched object at hand; if any of the three
    // tests fails, Failed shows and no view is reloaded.
    if (!files || !temp_data_ || !write_slot_files(*files, slot_name_, *temp_data_)) {
        _fail("slot " + slot_name_ + " keeps its files");
        return;
    }
    log::line("write save from cloud is completed");
    _show_panel("Success");
    // The files are already written here, so a missing view costs the refresh but not the save.
    // Slot "2" looks for the sibling "Slot2".
    if (SaveSlot* view = parent() ? parent()->get_node_as<SaveSlot>("Slot" + slot_name_) : nullptr) {
        view->reload_slot(slot_name_);
    } else {
        log::node_line(*this, "no slot view Slot" + slot_name_);
    }
}

// Goes through kExportedFiles in order and returns the first reason found. An absent manager
// counts as a missing store and refuses too, so a save nobody could check is not offered to the
// player.
std::string CloudMenu::_stores_refusal(const Dictionary& object) const {
    const Manager* manager = Manager::of(*this);
    for (const ExportedFile& file : kExportedFiles) {
        const SlotStore* store = manager ? manager->store_of_file(file.base) : nullptr;
        if (!store) return "no store reads its \"" + std::string(file.member) + "\"";
        const std::string refusal = store->refusal_of(object.get(file.member).as_dictionary());
        if (!refusal.empty()) return "its \"" + std::string(file.member) + "\" would not load: " + refusal;
    }
    return {};
}

void CloudMenu::_wait_for(Request request) {
    waiting_ = request;
    // This also opens the dialogue, as a fetch starts without a question before it.
    _show_panel("WaitLabel");
    wait_timer_->start(wait_seconds);
}

bool CloudMenu::_takes_answer(Request request) {
    // During a fetch, a send answer does not match: it is dropped and the wait goes on with its
    // timer running.
    if (waiting_ != request) {
        log::node_line(*this, "an answer no request waits for is dropped");
        return false;
    }
    // Ended before the caller acts, so a second answer to the same request is dropped.
    waiting_ = Request::none;
    wait_timer_->stop();
    return true;
}

// The reason goes to the log; the player sees just the Failed panel.
void CloudMenu::_fail(const std::string& why) {
    log::node_line(*this, why);
    _show_panel("Failed");
}

void CloudMenu::_show_panel(std::string_view shown) {
    show();
    // One pass shows the wanted panel and hides the others; a name outside `panels` would leave
    // the dialogue open with none of them.
    for (std::string_view panel : panels) {
        if (auto* item = find_part<CanvasItem>(*this, std::string(panel).c_str())) item->set_visible(panel == shown);
    }
}

void CloudMenu::_close() {
    hide();
    // The panels are hidden along with the dialogue, so showing the node by other means does not
    // bring the last one back.
    for (std::string_view panel : panels) {
        if (auto* item = get_node_as<CanvasItem>(panel)) item->hide();
    }
}

}  // namespace orvik
