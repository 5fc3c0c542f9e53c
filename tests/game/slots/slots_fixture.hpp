#pragma once

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base_button.hpp"
#include "engine/scene_loader.hpp"
#include "engine/translation.hpp"
#include "game/slots/save_load_scene.hpp"
#include "tests/doubles/recording_os.hpp"
#include "tests/support/game_fixture.hpp"

namespace orvik::testing {

// The real save-slot screen from the game's content, on a game world whose OS is a
// recording double and whose translation holds the screen's table.
class SlotsFixture : public GameFixture {
protected:
    SlotsFixture() {
        translation.load_csv_file(ORVIK_SOURCE_DIR "/content/translations/slots.csv");
        EngineServices services = tree.services();
        services.translation = &translation;
        services.os = &os;
        tree.set_services(services);
    }

    // One start of the app: the screen replaces the one before, as on a fresh run.
    SaveLoadScene& open_screen() {
        std::vector<ContentError> errors;
        tree.set_current_scene(content.instantiate("scenes/save_load_scene.json", &errors));
        for (const ContentError& error : errors) ADD_FAILURE() << error.to_text();
        return *screen();
    }
    SaveLoadScene* screen() const { return dynamic_cast<SaveLoadScene*>(tree.current_scene()); }

    template <class T = CanvasItem>
    T& part(const std::string& path) const {
        T* node = screen()->get_node_as<T>(path);
        if (!node) throw std::runtime_error("no " + path + " on the screen");
        return *node;
    }
    // A tap on the button's centre, as a player makes it: whatever is on top there takes it.
    void press(const std::string& path) {
        const Vec2 at = part<BaseButton>(path).global_position();
        tree.input({InputEvent::Type::PointerDown, at});
        tree.input({InputEvent::Type::PointerUp, at});
    }

    RecordingOs os;
    Translation translation;
    SceneLoader content{registry, ORVIK_SOURCE_DIR "/content"};
};

}  // namespace orvik::testing
