#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "engine/node_ref.hpp"
#include "engine/variant.hpp"
#include "game/cloud/snapshot_results.hpp"
#include "plugins/games_service.hpp"

namespace orvik {

class ClassRegistry;

// The games service of the whole run ("/root/GooglePlayGames"): the player's sign-in and the
// cloud snapshots of the save slots. It talks to the platform's games-services plugin, which
// the app hands it (the same plugin the Manager's leaderboard node uses), and passes the
// snapshot answers to the cloud dialogue that registered last, while that dialogue exists.
// Each run starts signed out; only a phone build ("Android") signs in.
class GooglePlayGames : public Node {
public:
    static constexpr std::string_view snapshot_description = "DESCRIPTION";
    static constexpr std::string_view phone_system = "Android";

    GooglePlayGames();
    std::string_view class_name() const override { return "GooglePlayGames"; }
    static void register_class(ClassRegistry& registry);

    // The service of the tree the node is in; null when there is none.
    static GooglePlayGames* of(const Node& node);

    // Sets the plugin up with saved games and listens to its answers; once the service runs.
    void set_plugin(std::shared_ptr<GamesService> plugin);
    GamesService* plugin() const { return plugin_.get(); }

    bool signed_in() const { return signed_in_; }
    // Whether the sign-in button can sign the player in: a phone build with the plugin.
    bool can_sign_in() const;
    // The slot of the last fetch asked for.
    const std::string& save_id_from_cloud() const { return save_id_from_cloud_; }

    // The sign-in button: asks the plugin to sign in, where that can be done.
    void google_play_games_button_pressed();
    // A request that cannot go out (signed out, a save too deep to read back) is answered at
    // once as failed to the registered dialogue, so it does not wait for ever.
    void send_save_to_cloud(const std::string& slot_id, const Variant& object);
    void get_save_from_cloud(const std::string& slot_id);

    // The dialogue that receives the answers from now on; it is forgotten when it is freed.
    void set_cloud_menu_handle(Node& dialogue, SnapshotResults& results);
    // The registered dialogue, while it exists.
    SnapshotResults* cloud_menu_handle() const;

protected:
    void _ready() override;

private:
    void _init();
    void _on_sign_in_success();
    void _on_sign_in_failed(int error_code);
    void _on_sign_out_success();
    void _on_sign_out_failed();
    void _on_game_saved();
    void _on_game_save_failed();
    void _on_game_loaded(const std::string& content);
    void _on_game_load_failed();

    std::shared_ptr<GamesService> plugin_;
    bool inited_ = false;
    bool signed_in_ = false;
    std::string save_id_from_cloud_;
    NodeRef<Node> cloud_menu_;
    SnapshotResults* cloud_menu_results_ = nullptr;
};

}  // namespace orvik
