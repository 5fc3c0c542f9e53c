/*
 * Plays sounds through SDL_mixer without a sound card and judges the result by the number of busy
 * channels and the lines logged. The environment variable that names the driver has to be set
 * before the output is constructed, since that is when the device is opened. The log capture also
 * comes first, so that it catches a failure to open.
 */
#include "frontend/mixer_audio_output.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/support/scoped_env.hpp"

namespace orvik {
namespace {

TEST(MixerAudioOutput, PlaysOnlyWhileTheGameAllowsSound) {
    // No sound card needed: SDL's dummy driver mixes into nowhere, at real speed.
    const testing::ScopedEnv audio_driver("SDL_AUDIODRIVER");
    audio_driver.set("dummy");
    LogCapture log;
    bool sound_enabled = false;
    // The function reads the variable by reference, so flipping it later takes effect at the next
    // play().
    MixerAudioOutput audio(std::filesystem::path(ORVIK_SOURCE_DIR) / "content", [&] { return sound_enabled; });
    ASSERT_TRUE(audio.is_open()) << (log.lines().empty() ? "" : log.lines().front());

    audio.play("sounds/finish.ogg", 0.0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    sound_enabled = true;
    audio.play("sounds/finish.ogg", -6.0);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.play("sounds/none.ogg", 0.0);
    // The second failure on the same file must add no line to the log.
    audio.play("sounds/none.ogg", 0.0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].starts_with("Frontend: cannot load the sound sounds/none.ogg")) << log.lines()[0];
}

TEST(MixerAudioOutput, StopCutsOffItsOwnVoiceOnly) {
    const testing::ScopedEnv audio_driver("SDL_AUDIODRIVER");
    audio_driver.set("dummy");
    LogCapture log;
    // With an empty function in place of the sound check, sounds do play.
    MixerAudioOutput audio(std::filesystem::path(ORVIK_SOURCE_DIR) / "content", {});
    ASSERT_TRUE(audio.is_open()) << (log.lines().empty() ? "" : log.lines().front());

    const AudioOutput::Voice first = audio.play("sounds/finish.ogg", 0.0);
    ASSERT_NE(first, AudioOutput::no_voice);
    audio.stop(first);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // The channel set free goes to the next sound, which the old voice no longer reaches.
    const AudioOutput::Voice second = audio.play("sounds/finish.ogg", 0.0);
    // Stopping a voice that has already ended must leave alone the sound now on its channel.
    audio.stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(audio.play("sounds/none.ogg", 0.0), AudioOutput::no_voice);
}

TEST(MixerAudioOutput, WithoutADeviceSaysSoOnceAndStaysSilent) {
    const testing::ScopedEnv audio_driver("SDL_AUDIODRIVER");
    audio_driver.set("no_such_device");
    LogCapture log;
    MixerAudioOutput audio(std::filesystem::path(ORVIK_SOURCE_DIR) / "content", {});
    EXPECT_FALSE(audio.is_open());
    audio.play("sounds/finish.ogg", 0.0);
    // The one line comes from the failed opening, and play() adds none.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].starts_with("Frontend: no sound: ")) << log.lines()[0];
}

}  // namespace
}  // namespace orvik
