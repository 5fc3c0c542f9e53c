#pragma once

#include <cstdint>
#include <string>

#include "engine/math.hpp"
#include "engine/node_2d.hpp"
#include "engine/node_ref.hpp"
#include "engine/random.hpp"
#include "game/state/item_data.hpp"

namespace orvik {

class ClassRegistry;
class Sprite;
class Timer;

// One fish of the fishing minigame. The node's origin is the centre of the net; its picture
// (`ryba`) swims away in random bursts chosen on a behaviour tick every 0.5 s, and a held
// pointer drags it back by the fish's weight. When the countdown runs out the fish is caught if
// its picture is inside the net, and the player gets `ilosc_otrzymania` of `otrzymana_ryba`.
// Speeds are units per frame of the fixed 60-steps-a-second loop, never scaled by time.
class LowienieRyb : public Node2D {
public:
    LowienieRyb();
    std::string_view class_name() const override { return "LowienieRyb"; }
    static void register_class(ClassRegistry& registry);

    // A new run from the centre: a fresh countdown, no power-up, no hold. Whether the fish is
    // in the net stays as the last run left it until the first behaviour tick.
    void start();
    // Ends the run where it stands: the fish stops swimming and takes no drag.
    void stop();
    // The behaviour tick: the net check, the countdown and the next burst.
    void _zmiana_zachowania();

    // Designer settings.
    // The fish's picture, a Sprite the fish moves; a path given during play is resolved at once.
    const std::string& ryba() const { return ryba_; }
    void set_ryba(std::string path);
    // The item given for the catch; an id given during play is fetched at once.
    const std::string& otrzymana_ryba() const { return otrzymana_ryba_; }
    void set_otrzymana_ryba(std::string id);
    int64_t ilosc_otrzymania = 1;
    double min_szybkosc = 1.0;
    double max_szybkosc = 3.0;
    double min_czas_lapania = 5.0;  // the countdown's start, in behaviour ticks
    double max_czas_lapania = 5.0;
    double power_predkosc = 1.0;  // the speed while a power-up is active
    Vec2 ciezar;                  // how strongly a drag moves the fish, per axis
    bool aktywny_power = false;   // every start clears it

    static constexpr double behaviour_interval = 0.5;

    // The run as it stands.
    bool running() const { return running_; }
    bool zlapana() const { return zlapana_; }
    bool uciekla() const { return uciekla_; }
    // Whether the picture was inside the net at the last behaviour tick.
    bool w_srodku() const { return w_srodku_; }
    double czas() const { return czas_; }
    double cel() const { return cel_; }
    double szybkosc() const { return szybkosc_; }
    bool grab() const { return grab_; }
    // A fish without its picture cannot swim, be dragged or be caught.
    bool has_picture() const { return static_cast<bool>(picture_); }
    Sprite* picture() const { return picture_.get(); }

protected:
    void _ready() override;
    void _process(double delta) override;
    void _input(const InputEvent& event) override;

private:
    void _resolve_picture();
    void _fetch_record();
    void _end_run(bool caught);
    void _move_picture(Vec2 step);

    std::string ryba_;
    std::string otrzymana_ryba_;

    double cel_ = 180.0;  // swimming direction, degrees
    double szybkosc_ = 0.0;
    double czas_ = 0.0;
    bool running_ = false;
    bool zlapana_ = false;
    bool uciekla_ = false;
    bool w_srodku_ = true;
    bool grab_ = false;
    int grab_pointer_ = 0;  // the finger (or the mouse) that holds the fish
    Vec2 old_pos_;

    NodeRef<Sprite> picture_;
    NodeRef<ItemData> record_;
    Timer& timer_;
    Random rng_;
};

}  // namespace orvik
