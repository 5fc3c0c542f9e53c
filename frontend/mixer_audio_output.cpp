/*
 * Opens the audio device, loads sound files on first use and plays each sound on a free channel.
 * play hands out a new voice number and records it against the channel, and stop looks that number
 * up to find the channel to halt. The constructor notes how far it got in audio_ and open_, which
 * the destructor reads to undo just the steps that succeeded.
 */
#include "frontend/mixer_audio_output.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "frontend/quiet_stderr.hpp"

namespace orvik {

MixerAudioOutput::MixerAudioOutput(std::filesystem::path content_dir, std::function<bool()> sound_allowed)
    : content_dir_(std::move(content_dir)), sound_allowed_(std::move(sound_allowed)) {
    // Without a device the audio stack prints a screenful; the one line below says it all.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::line(std::string("Frontend: no sound: ") + SDL_GetError());
        return;
    }
    // Set before the device opens, so the destructor releases the subsystem even when
    // Mix_OpenAudio fails.
    audio_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::line(std::string("Frontend: no sound: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
}

MixerAudioOutput::~MixerAudioOutput() {
    if (open_) {
        Mix_HaltChannel(-1);
        // Frees the chunks while the mixer is still open; left to the member's own destructor,
        // they would go only after Mix_CloseAudio.
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice MixerAudioOutput::play(std::string_view sound_path, double volume_db) {
    if (!open_ || (sound_allowed_ && !sound_allowed_())) return no_voice;
    Mix_Chunk* chunk = _chunk(sound_path);
    if (!chunk) return no_voice;
    // -6 dB gives a gain of about 0.501, which is volume 64 of 128. Anything above 0 dB is held at
    // full volume, and NaN or an infinity plays at 0.
    const double gain = std::isfinite(volume_db) ? std::pow(10.0, std::min(volume_db, 0.0) / 20.0) : 0.0;
    // The level sits on the chunk, which all plays of this file share, so it is set anew before
    // each play.
    Mix_VolumeChunk(chunk, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    // With every channel busy the sound is simply skipped: short effects, soon over.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) return no_voice;
    channel_voices_[static_cast<size_t>(channel)] = ++last_voice_;
    return last_voice_;
}

void MixerAudioOutput::stop(Voice voice) {
    if (voice == no_voice) return;
    const auto found = std::find(channel_voices_.begin(), channel_voices_.end(), voice);
    if (found == channel_voices_.end()) return;
    *found = no_voice;
    Mix_HaltChannel(static_cast<int>(found - channel_voices_.begin()));
}

Mix_Chunk* MixerAudioOutput::_chunk(std::string_view sound_path) {
    if (const auto found = chunks_.find(sound_path); found != chunks_.end()) return found->second.get();
    // The entry is made before loading, so a file that fails leaves its null chunk behind and is
    // not read again.
    ChunkHandle& chunk = chunks_[std::string(sound_path)];
    chunk.reset(Mix_LoadWAV((content_dir_ / sound_path).c_str()));
    if (!chunk) log::line("Frontend: cannot load the sound " + std::string(sound_path) + ": " + Mix_GetError());
    return chunk.get();
}

}  // namespace orvik
