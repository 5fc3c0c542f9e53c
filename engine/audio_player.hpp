#pragma once

#include <string>

#include "engine/audio_output.hpp"
#include "engine/node_2d.hpp"

namespace orvik {

class ClassRegistry;

// A sound placed in a scene. Callers decide whether sounds may play; this only plays.
class AudioPlayer : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view class_name() const override { return "AudioPlayer"; }
    static void register_class(ClassRegistry& registry);

    // Designer settings.
    std::string stream;  // the sound's path under the content folder
    double volume_db = 0.0;

    void play();
    // Cuts off the sound that play() started last, if it still plays.
    void stop();
    // How many times play() reached an output; lets tests see that a sound was asked for.
    int play_count() const { return play_count_; }

private:
    AudioOutput* _output() const;

    int play_count_ = 0;
    AudioOutput::Voice voice_ = AudioOutput::no_voice;
};

}  // namespace orvik
