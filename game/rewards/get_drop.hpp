#pragma once

#include <string>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "game/analytics/event_type.hpp"

namespace orvik {

class ButtonBar;
class CanvasItem;
class ClassRegistry;

// A drop station: the player works its short progress bar, the station then waits with a grab
// button, and grabbing opens the drop reward menu, which grants the station's table at once.
// Whether the reward waits is kept in the temp data ("GetDrop", the station's id), so it
// survives a restart.
// Parts, by name: `UseView` (the work view: the reward picture `DropIcon` and the bar
// `ButtonBarShort`, whose finish is connected to _on_ButtonBarShort_finish) and `GrabView`
// (with the grab button, connected to _on_Grab_pressed).
class GetDrop : public Node2D {
public:
    static constexpr const char* temp_type = "GetDrop";
    static constexpr const char* grab_key = "grab";

    GetDrop();
    std::string_view class_name() const override { return "GetDrop"; }
    static void register_class(ClassRegistry& registry);

    // After the reward was grabbed.
    Signal<> finish;

    // Designer settings.
    std::string id;
    std::string drop_id;
    int max_work_time = 3;
    std::string texture;
    std::string text_button;
    std::string use_sound;
    std::string drop_event_id;
    EventType event_type = EventType::get_drop;

    // Stops the bar's run, for a container that closes.
    void force_stop();
    void _on_ButtonBarShort_finish();
    void _on_Grab_pressed();

    // True while the reward waits to be grabbed.
    bool waiting() const { return waiting_; }

protected:
    void _ready() override;

private:
    // Reads the stored state; a value other than true or false is logged and taken as false.
    bool _stored_waiting() const;
    void _store_waiting(bool waiting);
    void _show_grab_view(bool grab);

    bool waiting_ = false;
    NodeRef<CanvasItem> use_view_;
    NodeRef<CanvasItem> grab_view_;
    NodeRef<ButtonBar> bar_;
};

}  // namespace orvik
