#include "engine/audio_player.hpp"

#include "engine/audio_output.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

void AudioPlayer::play() {
    if (stream_.empty() || !tree()) return;
    ++play_count_;
    if (AudioOutput* audio = tree()->services().audio) audio->play(stream_, volume_db_);
}

}  // namespace orvik
