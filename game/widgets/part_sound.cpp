/*
 * Plays a component's sound through a reference fetched by `attach`; until that has run, `play`
 * does nothing.
 */
#include "game/widgets/part_sound.hpp"

#include "engine/audio_player.hpp"
#include "engine/scene_part.hpp"
#include "game/state/manager.hpp"

namespace orvik {

void PartSound::attach(const Node& owner, const char* part_path, const std::string& stream) {
    AudioPlayer* player = find_part<AudioPlayer>(owner, part_path);
    player_ = player ? player->ref<AudioPlayer>() : NodeRef<AudioPlayer>{};
    if (player && !stream.empty()) player->stream = stream;
}

void PartSound::play(const Node& owner) const {
    // The sound switch is asked at each play, so turning it off silences later plays.
    if (AudioPlayer* player = player_.get(); player && Manager::sounds_on(owner)) player->play();
}

}  // namespace orvik
