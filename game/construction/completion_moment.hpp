#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"
#include "game/state/stage_set.hpp"
#include "game/widgets/part_sound.hpp"

namespace orvik {

class ClassRegistry;
class DataManager;

// The moment a set of buildings is finished. The first time the slot finds every sequencer of
// `stages` built, wherever the last one was finished, the moment plays its sound and shows
// `celebrate` (confetti) for `duration` seconds; it is kept in the slot as had, so re-entering
// the place or restarting never plays it again. `shown_when_built` stays shown whenever the
// set is built (the card of the finished state) and hidden before.
// Part, by name: the sound `Sound` (an AudioPlayer).
class CompletionMoment : public Node2D {
public:
    // The slot's temp-data type under which each moment had is kept by its moment id.
    static constexpr std::string_view temp_type = "completion_moment";

    CompletionMoment();
    std::string_view class_name() const override { return "CompletionMoment"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string moment_id;
    Variant stages;  // {"sequencer id": stages built, ...}
    NodePathList celebrate;
    NodePathList shown_when_built;
    double duration = 6.0;
    std::string sound;

    bool celebrating() const { return celebrate_left_ > 0.0; }
    // Whether the slot's save keeps the moment as had.
    static bool stored_had(const DataManager& data, std::string_view moment_id);

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void _resolve();
    bool _set_built() const;
    // Shows the finished state and, the first time in the slot, celebrates it.
    void _on_built();
    void _store_had() const;

    StageSet set_;
    PartSound sound_player_;
    bool built_ = false;
    double celebrate_left_ = 0.0;
};

}  // namespace orvik
