/*
 * Plays sounds from a small bank written to a temporary folder and steps the engine by given
 * seconds to see when a sound ends, pauses, loops, fades or is refused. A Sound handle turns false
 * once its sound is over, so the tests read the handles after each step. The limiter is tested on
 * plain samples, without an engine.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

struct AudioTest : testing::Test {
    AudioTest() {
        std::ofstream(folder.Path() / "bank.txt") << "Shot SFX 1 0 2 0.05 0\n"
                                                     "Tap SFX_UI 1 0 99 0 0\n"
                                                     "Calm BGM 2 1 1 0 0\n"
                                                     "Storm BGM 2 1 1 0 0\n";
        audio.LoadBank(folder.Path());
    }

    support::TempFolder folder;
    Engine engine;
    Audio& audio = Audio::Get();
};

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeUnlessItsCategoryIsPaused) {
    Time::SetTimeScale(0);
    const Sound shot = audio.Play("Shot");
    const Sound highTap = audio.Play("Tap", {.pitch = 2});
    audio.PauseCategory("SFX");
    // At double pitch the tap takes 0.5 s instead of 1 s, so it is over after 0.6 s even with the
    // time scale at 0.
    engine.StepSeconds(0.6);
    EXPECT_FALSE(highTap);
    engine.StepSeconds(1);
    EXPECT_TRUE(shot.IsPaused());
    EXPECT_FALSE(audio.IsPlaying("Shot"));
    audio.ResumeCategory("SFX");
    // The 1.6 s spent paused do not count: 0.9 s after resuming the shot still sounds, and at 1.1
    // s it is over.
    engine.StepSeconds(0.9);
    EXPECT_TRUE(shot);
    engine.StepSeconds(0.2);
    EXPECT_FALSE(shot);
}

TEST_F(AudioTest, RepeatsAreThinnedOutAndNeverCrowdOutTheMusic) {
    const Sound music = audio.PlayMusic("Calm");
    const Sound first = audio.Play("Shot");
    EXPECT_FALSE(audio.Play("Shot"));
    engine.StepSeconds(0.1);
    const Sound second = audio.Play("Shot");
    engine.StepSeconds(0.1);
    const Sound third = audio.Play("Shot");
    EXPECT_TRUE(third);
    // Two shots may sound at once, so the third ended the oldest.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    third.Stop();
    EXPECT_TRUE(audio.Play("Shot")) << "only a sound still playing holds the next one back";
    for (int i = 0; i < 2 * AudioDevice::kChannelCount; ++i) EXPECT_TRUE(audio.Play("Tap"));
    EXPECT_TRUE(music);
}

TEST_F(AudioTest, MusicLoopsAndCrossFadesAtItsCategorysVolume) {
    audio.SetCategoryVolume("BGM", 0.5f);
    const Sound calm = audio.PlayMusic("Calm", {.startTime = 1});
    engine.StepSeconds(3.5);
    // Started at 1 s and played for 3.5 s, the clip of 2 s is at 4.5 s, which is two whole loops
    // and 0.5 s.
    EXPECT_NEAR(calm.Position(), 0.5f, 0.03);
    audio.PlayMusic("Storm", {.fadeIn = 1});
    engine.StepSeconds(0.25);
    // A quarter into the fade of 1 s, the category's 0.5 is shared out as 0.5 * 0.75 = 0.375 and
    // 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(calm.Volume(), 0.375f, 0.02);
    EXPECT_NEAR(audio.Music().Volume(), 0.125f, 0.02);
    engine.StepSeconds(1);
    EXPECT_FALSE(calm);
    EXPECT_EQ(audio.Music().Name(), "Storm");
}

TEST_F(AudioTest, AMissingSoundIsAnErrorAndAMissingDeviceIsNot) {
    const support::LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio.OpenDevice();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(audio.Play("Shot"));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(audio.Play("Bang"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AudioTest, AnEmitterSoundsOnlyIfItIsStillOnLateInTheFrame) {
    Templates::Get().LoadText(R"(<SoundEmitter name="Gun" sound="Shot"/>)");
    const Ref<Node> gun = Instantiate("Gun");
    gun->SetActive(false);
    engine.Step();
    EXPECT_FALSE(audio.IsPlaying("Shot"));
    gun->SetActive(true);
    engine.Step();
    EXPECT_TRUE(audio.IsPlaying("Shot"));
}

TEST(Limiter, LeavesQuietSoundAloneAndKeepsLoudSoundInRange) {
    std::vector<float> samples = {0.5f, -0.5f, 4, -6, 3};
    float gain = 1;
    Limit(samples, gain);
    EXPECT_EQ(samples[1], -0.5f);
    for (const float sample : samples) EXPECT_LT(std::abs(sample), 1);
    // Neighbours after the peak get nearly the same gain, so 3 to -6 stays close to -0.5.
    EXPECT_NEAR(samples[4] / samples[3], -0.5f, 0.01);
}

}  // namespace
}  // namespace engine
