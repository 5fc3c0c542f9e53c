#pragma once

#include <string>

#include "engine/audio_output.hpp"
#include "engine/node_2d.hpp"

namespace orvik {

// A sound placed in a scene. Callers decide whether sounds may play; this only plays.
class AudioPlayer : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view class_name() const override { return "AudioPlayer"; }

    const std::string& stream() const { return stream_; }
    void set_stream(std::string path) { stream_ = std::move(path); }
    double volume_db() const { return volume_db_; }
    void set_volume_db(double volume_db) { volume_db_ = volume_db; }

    void play();
    // Cuts off the sound that play() started last, if it still plays.
    void stop();
    // How many times play() reached an output; lets tests see that a sound was asked for.
    int play_count() const { return play_count_; }

private:
    AudioOutput* _output() const;

    std::string stream_;
    double volume_db_ = 0.0;
    int play_count_ = 0;
    AudioOutput::Voice voice_ = AudioOutput::no_voice;
};

}  // namespace orvik
