#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio_output.hpp"
#include "engine/string_hash.hpp"
#include "frontend/sdl_handles.hpp"

namespace orvik {

// Plays the game's sounds through SDL_mixer. Each sound file is loaded once, by its path under
// the content folder. Without an audio device the game runs silent (logged once).
class MixerAudioOutput : public AudioOutput {
public:
    // `sound_allowed` is asked before every sound: the game's sound switch. The components
    // check it themselves; this is the last guard, so a switched-off game stays silent.
    MixerAudioOutput(std::filesystem::path content_dir, std::function<bool()> sound_allowed);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    bool is_open() const { return open_; }
    // volume_db: 0 is full volume, each -6 dB about halves it.
    Voice play(std::string_view sound_path, double volume_db) override;
    // Halts the channel the voice plays on, unless the channel has since gone to another voice.
    void stop(Voice voice) override;

    static constexpr int kChannels = 16;

private:
    Mix_Chunk* _chunk(std::string_view sound_path);

    std::filesystem::path content_dir_;
    std::function<bool()> sound_allowed_;
    bool audio_ = false;
    bool open_ = false;
    // Null chunks stand for files that did not load, so each is logged once.
    std::unordered_map<std::string, ChunkHandle, StringHash, std::equal_to<>> chunks_;
    // The voice last started on each channel; voices are numbered from 1 and never reused.
    std::array<Voice, kChannels> channel_voices_{};
    Voice last_voice_ = no_voice;
};

}  // namespace orvik
