#include "engine/audio_player.hpp"

#include "engine/scene_tree.hpp"

namespace orvik {

AudioOutput* AudioPlayer::_output() const { return tree() ? tree()->services().audio : nullptr; }

void AudioPlayer::play() {
    if (stream_.empty() || !tree()) return;
    ++play_count_;
    if (AudioOutput* audio = _output()) voice_ = audio->play(stream_, volume_db_);
}

void AudioPlayer::stop() {
    if (voice_ == AudioOutput::no_voice) return;
    if (AudioOutput* audio = _output()) audio->stop(voice_);
    voice_ = AudioOutput::no_voice;
}

}  // namespace orvik
