#pragma once

#include <string>
#include <string_view>

#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"

namespace orvik {

class ClassRegistry;
class GooglePlayGames;
class Label;

// One save slot on the save-slot screen: its caption, its picture once it holds a save, and
// the buttons to play, export, (slots 2 and 3) delete it, and send it to or fetch it from the
// cloud. Parts, found by name: `Label` (caption), `Sprite` (picture), `TrashButton` (optional),
// `CloudSendButton` and `CloudGetButton` (optional: shown only while the player is signed in,
// the send button only while the slot holds a save), and the load, export and cloud buttons,
// whose `pressed` the scene connects to the handlers below. The cloud buttons open the
// screen's `CloudMenu`, a sibling of the slot views.
class SaveSlot : public Node2D {
public:
    static constexpr Color empty_color{1.0, 1.0, 1.0, 1.0};
    static constexpr Color saved_color{0.35, 0.85, 0.35, 1.0};

    using Node2D::Node2D;
    std::string_view class_name() const override { return "SaveSlot"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string id;    // "1", "2" or "3"
    std::string icon;  // the picture shown once the slot holds a save

    // Whether the slot's plant, item or use-data file exists.
    bool holds_save() const;
    // Shows the slot as holding a save: its id in green, the trash button and the picture.
    void reload_slot(std::string_view slot_id);
    // Removes the slot's files and shows it empty; slot 1 is refused with a log line.
    void delete_save();

    // Reads the catalogue and starts the game on this slot (a new game when it holds none).
    void _on_LoadButton_pressed();
    // Copies the slot's four files as one object to shared storage, beside the "ORVIK" folder.
    // A slot without a save leaves an earlier export alone; an id that is no slot number is
    // refused.
    void _on_ExportButton_pressed();
    void _on_CloudSendButton_pressed();
    void _on_CloudGetButton_pressed();

protected:
    void _ready() override;
    // Follows the sign-in state, so the cloud buttons appear the frame after the player signs in.
    void _process(double delta) override;

private:
    bool _has_id() const;
    void _set_caption(std::string text, const Color& color) const;
    void _show_trash(bool shown) const;
    void _update_cloud_buttons() const;
    bool _signed_in() const;

    NodeRef<GooglePlayGames> service_;
    bool prev_signin_ = false;
};

}  // namespace orvik
