#pragma once

#include <memory>
#include <string>

#include "game/cloud/google_play_games.hpp"
#include "game/slots/cloud_menu.hpp"
#include "tests/doubles/recording_games_service.hpp"
#include "tests/game/slots/slots_fixture.hpp"

namespace orvik::testing {

// The real save-slot screen on a phone build ("Android") with the games service at
// "/root/GooglePlayGames" on a recording plugin, which the tests answer by emitting its signals.
// The clock reads 5 March 2024, 09:07.
class CloudFixture : public SlotsFixture {
protected:
    CloudFixture() {
        os.set_name("Android");
        os.set_local_date_time({2024, 3, 5, 9, 7, 30, 2});
        write_file("options.save", "{\"rate_first_show\":true}\n");
        service.set_plugin(plugin);
    }

    void frame() { tree.step(1.0 / 60.0); }
    void sign_in() {
        plugin->sign_in_succeeded.emit("player");
        frame();
    }
    // The four files of a slot, as the stores write them; "" is slot 1.
    void write_slot(const std::string& suffix) const {
        write_file("dane_roslin" + suffix + ".save", "{\"bed1\":{\"wzrost\":3}}\n");
        write_file("item_data" + suffix + ".save", "{\"coin\":{\"count\":120,\"durability\":0}}\n");
        write_file("use_data" + suffix + ".save", "{\"tree_1\":1}\n");
        write_file("dane_etapy" + suffix + ".save", "{\"stage_data\":{\"house\":2},\"temp_data\":{}}\n");
    }
    std::string slot_text(const std::string& suffix) const {
        std::string text;
        for (const char* base : {"dane_roslin", "item_data", "use_data", "dane_etapy"}) {
            text += base + std::string(": ") + read_file(base + suffix + ".save");
        }
        return text;
    }
    std::string shown_panel() const { return std::string(part<CloudMenu>("CloudMenu").shown_panel()); }

    std::shared_ptr<RecordingGamesService> plugin = std::make_shared<RecordingGamesService>();
    GooglePlayGames& service = tree.root().add_child(std::make_unique<GooglePlayGames>());
};

}  // namespace orvik::testing
