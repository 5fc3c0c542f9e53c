#pragma once

#include <string>
#include <vector>

#include "engine/node_2d.hpp"
#include "engine/node_path_list.hpp"
#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "game/work/stage_completion.hpp"

namespace orvik {

class AudioPlayer;
class ClassRegistry;

// One construction stage of a ManagerEtapow, its parent. While it is the current stage, the
// actions standing directly under it (use-item actions, deposits, exchange offers) are shown
// and one of them completes it; once built, it stays visible and reveals its Etap3DHandle
// children's model parts.
class Etap : public Node2D, public CompletableStage {
public:
    Etap();
    std::string_view class_name() const override { return "Etap"; }
    static void register_class(ClassRegistry& registry);

    // Emitted each time the stage is applied as current.
    Signal<> on_enable;
    // Emitted when the current stage is completed, before its sequencer advances.
    Signal<> finish;

    // Completes the stage when it is current. A completion that arrives while another stage is
    // current (a run that was still ticking on an action left behind) is refused with a line,
    // so it cannot build the stage that took its place.
    void budowanie_ukonczone() override;
    // Applies the stage as the current one (true) or as not current (false).
    void widocznosc_obiektow(bool widocznosc);
    // Asks each Etap3DHandle child to reveal its model part.
    void pokaz_obiekt();

    bool is_current() const { return current_; }
    // What shows only while the stage is current: its actions and `ukryj_pokaz_obiekty`.
    std::vector<const Node*> shown_while_current() const;

    // Designer settings. The lists are node paths seen from the stage, resolved when it is ready.
    bool nastepny_etap = false;        // pass this stage at once whenever it becomes current
    NodePathList ukryj_pokaz_obiekty;  // shown while the stage is current, hidden otherwise
    NodePathList pokaz_obiekty;        // shown when it becomes current
    NodePathList ukryj_obiekty;        // hidden when it becomes current

protected:
    void _ready() override;
    // Keeps the stage's sounds silent while sound is off.
    void _process(double delta) override;

private:
    void _resolve();

    std::vector<NodeRef<AudioPlayer>> sounds_;
    bool current_ = false;
};

}  // namespace orvik
