#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/variant.hpp"
#include "game/cloud/snapshot_results.hpp"

namespace orvik {

class ClassRegistry;
class GooglePlayGames;
class Timer;

// The cloud dialogue of the save-slot screen: sends a slot's save to its cloud snapshot after
// asking, and fetches a slot's snapshot, shows its date and writes it into the slot's files
// once the player agrees. At most one of its five panels shows: `WaitLabel`, `SendToCloud`
// (`SendYesButton`, `SendNoButton`), `GetFromCloud` (the label `Date`, `GetYesButton`,
// `GetNoButton`), `Success` (`SuccessOkButton`) and `Failed` (`FailedOkButton`). It reaches the
// slot views as its siblings `Slot1` to `Slot3`.
class CloudMenu : public Node2D, public SnapshotResults {
public:
    static constexpr std::array<std::string_view, 5> panels = {"WaitLabel", "SendToCloud", "GetFromCloud", "Success",
                                                               "Failed"};

    CloudMenu();
    std::string_view class_name() const override { return "CloudMenu"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    // How long the dialogue waits for the games service before it says the request failed.
    double wait_seconds = 60.0;

    const std::string& slot_name() const { return slot_name_; }
    // The snapshot fetched last and taken as a whole save; null before.
    const DictionaryPtr& temp_data() const { return temp_data_; }
    // The panel shown, or empty while the dialogue is closed.
    std::string_view shown_panel() const;

    // A slot's cloud buttons. Both do nothing while the player is signed out.
    void send_to_cloud(const std::string& slot_id);
    void get_from_cloud(const std::string& slot_id);

    // The games service's answers. Only the answer to the request under way is taken; any
    // other (one that comes after the wait ran out, say) is logged and dropped.
    void gpg_on_game_saved_success() override;
    void gpg_on_game_saved_fail() override;
    void gpg_on_game_load_success(const std::string& content) override;
    void gpg_on_game_load_fail() override;

    void _on_SendYesButton_pressed();
    void _on_SendNoButton_pressed();
    void _on_GetYesButton_pressed();
    void _on_GetNoButton_pressed();
    void _on_SuccessOkButton_pressed() { _close(); }
    void _on_FailedOkButton_pressed() { _close(); }

protected:
    void _ready() override;

private:
    enum class Request { none, send, fetch };

    // Opens the dialogue on that panel alone.
    void _show_panel(std::string_view panel);
    void _close();
    void _wait_for(Request request);
    // True when the answer belongs to the request under way, which it then ends.
    bool _takes_answer(Request request);
    void _fail(const std::string& why);
    // Why a store of the slot would refuse its file in the fetched object, or empty: the load's
    // own rules, asked before the player is, so that nothing the stores cannot read replaces a slot.
    std::string _stores_refusal(const Dictionary& object) const;
    // The service, registered with this dialogue, while the player is signed in.
    GooglePlayGames* _signed_in_service(const std::string& slot_id);

    std::string slot_name_;
    DictionaryPtr temp_data_;
    Request waiting_ = Request::none;
    Timer* wait_timer_ = nullptr;
};

}  // namespace orvik
