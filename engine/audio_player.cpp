#include "engine/audio_player.hpp"

#include "engine/audio_output.hpp"
#include "engine/class_registry.hpp"
#include "engine/scene_tree.hpp"

namespace orvik {

void AudioPlayer::register_class(ClassRegistry& registry) {
    registry.add<AudioPlayer>("AudioPlayer", "Node2D")
        .setting("stream", SettingType::Kind::Sound, &AudioPlayer::stream)
        .setting("volume_db", &AudioPlayer::volume_db)
        .method("play", &AudioPlayer::play);
}

void AudioPlayer::play() {
    if (stream.empty() || !tree()) return;
    ++play_count_;
    if (AudioOutput* audio = tree()->services().audio) audio->play(stream, volume_db);
}

}  // namespace orvik
