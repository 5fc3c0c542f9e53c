#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_output.hpp"

namespace orvik::testing {

// Every sound that reached the output, in order, and every voice cut off. The voice of a sound
// is its place in `played`, counted from 1.
class SoundLog : public AudioOutput {
public:
    Voice play(std::string_view sound_path, double /*volume_db*/) override {
        played.emplace_back(sound_path);
        return played.size();
    }
    void stop(Voice voice) override { stopped.push_back(voice); }

    std::vector<std::string> played;
    std::vector<Voice> stopped;
};

}  // namespace orvik::testing
