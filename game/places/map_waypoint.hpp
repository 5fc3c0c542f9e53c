#pragma once

#include <optional>
#include <string>

#include "engine/node_2d.hpp"
#include "engine/signal.hpp"
#include "game/places/place_lock.hpp"

namespace orvik {

class ClassRegistry;

// A destination on the map: an image "Image" and a button child "Button". A press announces
// the destination on `change_scene` (the map closes on it) and then goes there. While the place
// is closed the card is grey with a lock over its image and the reason under it, and a press
// does nothing.
class MapWaypoint : public Node2D {
public:
    MapWaypoint();
    std::string_view class_name() const override { return "MapWaypoint"; }
    static void register_class(ClassRegistry& registry);

    Signal<std::string> change_scene;

    // Designer settings.
    std::string next_scene;
    // A new image also goes into the child "Image"; the same one again leaves "Image" alone.
    const std::string& texture() const { return texture_; }
    void set_texture(std::string texture);

protected:
    void _ready() override;
    // Asks the gate of a closed place each frame, until it opens.
    void _process(double delta) override;

private:
    void _on_Button_pressed();
    void _apply_texture();

    std::string texture_;
    std::optional<PlaceLock> lock_;
};

}  // namespace orvik
