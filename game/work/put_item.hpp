#pragma once

#include <cstdint>
#include <string>

#include "engine/texture_button.hpp"
#include "game/widgets/last_shown.hpp"
#include "game/widgets/part_sound.hpp"
#include "game/work/stage_completion.hpp"

namespace orvik {

class ClassRegistry;
class ItemCounter;
class ItemData;
class Label;
class Sprite;

// A deposit: each tap moves one piece from the player's stock into it until it holds `need`;
// then it hides and is `complete`, which a CompleteGroup watches, and with `ukoncz_etap` it
// completes the construction stage it stands in. With a `save_id` the pieces already in are kept
// in the slot (temp data "PutItem"), so a half-filled deposit is found as it was left. Parts: the
// item's image `Image`, the owned count on `Counter`, the progress "count/need" on `Need/Label` and
// `FinishSound`, which plays `finish_sound` on the tap that fills the deposit.
class PutItem : public TextureButton, public StageAction {
public:
    PutItem();
    std::string_view class_name() const override { return "PutItem"; }
    static void register_class(ClassRegistry& registry);
    // The temp-data type a deposit's count is kept under, by its save_id.
    static constexpr std::string_view temp_type = "PutItem";

    // Designer settings.
    std::string id;
    int64_t count = 0;  // pieces deposited so far
    int64_t need = 0;
    bool complete = false;
    bool ukoncz_etap = false;  // filling the deposit completes the parent stage
    std::string save_id;       // empty: the deposit starts from the scene's count on every visit
    std::string finish_sound;  // empty: the stream the component scene gives `FinishSound`

    ItemData* item_data_handle() const { return item_data_handle_.get(); }

    // The player's tap.
    void _on_PutGallon_pressed();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _restore_count();
    void _store_count() const;

    NodeRef<ItemData> item_data_handle_;
    NodeRef<ItemCounter> counter_;
    NodeRef<Label> need_label_;
    LastShown<int64_t, int64_t> shown_need_;
    PartSound finish_player_;
};

}  // namespace orvik
