#pragma once

#include <cstdint>
#include <string_view>

namespace orvik {

// Where sounds go: the front end's mixer. Headless runs have none.
class AudioOutput {
public:
    // One playing of a sound, so that it can be cut short; no_voice when nothing started.
    using Voice = uint64_t;
    static constexpr Voice no_voice = 0;

    virtual ~AudioOutput() = default;
    virtual Voice play(std::string_view sound_path, double volume_db) = 0;
    // Cuts the voice off if it still plays; a voice that ended, or no_voice, is ignored.
    virtual void stop(Voice voice) = 0;
};

}  // namespace orvik
