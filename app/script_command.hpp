#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/math.hpp"
#include "engine/variant.hpp"

namespace orvik {

// One line of a headless script, checked and with its numbers read, ready to run.
// Which fields a command uses is given beside each.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Down,
        Move,
        Up,
        Press,
        Call,
        Set,
        Get,
        Count,
        SetCount,
        Temp,
        Tree,
        Notify,
        Expect,
        Screenshot,
        Seed,
        Repeat,
        Pace,
        Clock
    };

    Kind kind = Kind::Frames;
    int line = 0;
    std::string text;  // the command as written, without its comment

    int64_t frames = 0;             // wait (converted from seconds), frames; pace: frames a tap or press takes
    Vec2 point;                     // tap, down, move, up
    std::string path;               // press, call, set, get, tree (may be empty); screenshot: the file
    std::string name;               // call: method; set, get: property; count, set_count: item; temp: type
    std::string id;                 // temp
    std::vector<std::string> args;  // call: the argument words as written (quoted texts keep their quotes)
    Variant value;                  // set, expect: the value, parsed as JSON or taken as bare text
    int64_t amount = 0;             // set_count; repeat: how many times
    uint64_t seed = 0;              // seed
    Notification notification = Notification::QuitRequest;  // notify
    std::unique_ptr<ScriptCommand> inner;  // expect: a get, count or temp query; repeat: the command repeated
};

// The words of `notify`, for the parser and for the recorder that writes them.
inline constexpr std::pair<std::string_view, Notification> notification_words[] = {
    {"quit", Notification::QuitRequest},
    {"back", Notification::GoBackRequest},
    {"pause", Notification::Paused},
    {"resume", Notification::Resumed},
};

}  // namespace orvik
