#pragma once

#include <string_view>

namespace orvik {

// Where sounds go: the front end's mixer. Headless runs have none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(std::string_view sound_path, double volume_db) = 0;
};

}  // namespace orvik
