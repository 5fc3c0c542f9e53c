/*
 * Plays a node's sound through the audio service of the tree it stands in, and keeps the latest
 * voice so that stop() can cut it off.
 */
#include "engine/audio_player.hpp"

#include "engine/audio_output.hpp"
#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

AudioOutput* AudioPlayer::_output() const { return tree() ? tree()->services().audio : nullptr; }

void AudioPlayer::register_class(ClassRegistry& registry) {
    registry.add<AudioPlayer>("AudioPlayer", "Node2D")
        .setting("stream", SettingType::Kind::Sound, &AudioPlayer::stream)
        .setting("volume_db", &AudioPlayer::volume_db)
        .method("play", &AudioPlayer::play)
        .method("stop", &AudioPlayer::stop);
}

void AudioPlayer::play() {
    if (stream.empty() || !tree()) return;
    // Counted before the output is looked up, so a headless run counts the request too.
    ++play_count_;
    if (AudioOutput* audio = _output()) voice_ = audio->play(stream, volume_db);
}

void AudioPlayer::stop() {
    // A repeated stop() ends here, since the first one forgot the voice.
    if (voice_ == AudioOutput::no_voice) return;
    if (AudioOutput* audio = _output()) audio->stop(voice_);
    voice_ = AudioOutput::no_voice;
}

}  // namespace orvik
