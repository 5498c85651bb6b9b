/*
 * Plays clips through an audio source without a sound card and checks position, looping,
 * one-shots, gain and pitch. Stepping game frames moves the sound on; the mixed output is read by
 * calling the mixer directly, which moves the position as well. The shared clip has a constant
 * level of 0.1, so a mixed level shows the gain applied to it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioMixer;
using engine::AudioSource;

constexpr float kFrame = 1.0f / 60.0f;

// Headless: the null back-end, whose clocks follow game time.
class AudioSourceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        oneSecond = testsupport::LevelClip("one", 0.1f, 1.0);
    }

    // One mixed frame of the left channel, as the output device would get it.
    float MixedLevel() {
        // Rendering these four frames also moves the sound on by 4 / 44100 s, about 0.09 ms, so a
        // time check after it needs a wider tolerance.
        std::int16_t out[2 * 4] = {};
        AudioMixer::Get().Render(out, 4, 2, 44100);
        // 32767 is the largest 16-bit sample, so 1.0 is the loudest the output can get.
        return out[0] / 32767.0f;
    }

    AudioSource* source = nullptr;
    std::shared_ptr<engine::AudioClip> oneSecond;
};

TEST_F(AudioSourceTest, TimeFollowsGameTimeAndPitchAndStandsStillWhilePaused) {
    source->SetClip(oneSecond);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    Step(15);
    EXPECT_NEAR(source->time(), 15 * kFrame, 1e-4);

    source->SetPitch(2.0f);
    Step(6);
    // Six frames at double pitch count as twelve, and 15 + 12 = 27. The new pitch leaves the part
    // already played as it was.
    EXPECT_NEAR(source->time(), 27 * kFrame, 1e-4);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(10);
    EXPECT_NEAR(source->time(), 27 * kFrame, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->SetPitch(1.0f);

    // A stopped game clock (time scale 0) stops the null clock too.
    engine::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_NEAR(source->time(), 27 * kFrame, 1e-4);
    engine::Time::SetTimeScale(1.0f);
    Step(3);
    // With the pitch back at 1, three frames add three: 27 + 3 = 30.
    EXPECT_NEAR(source->time(), 30 * kFrame, 1e-4);
}

TEST_F(AudioSourceTest, TheClipEndsOrWrapsAtItsEnd) {
    source->SetClip(oneSecond);
    source->Play();
    // 59 frames are 0.983 s, just short of the clip's one second. Two more make 61, past the end,
    // so the test does not depend on what happens exactly at frame 60.
    Step(59);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    source->SetLoop(true);
    source->Play();
    Step(90);
    EXPECT_TRUE(source->isPlaying());
    // 90 frames are 1.5 s; less one full pass of the clip, that leaves 0.5 s.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, SetTimeSeeksWhilePlayingAndSetsTheStartWhileStopped) {
    source->SetClip(oneSecond);
    source->SetTime(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Step(6);
    // 0.25 s plus 6 / 60 s.
    EXPECT_NEAR(source->time(), 0.35f, 1e-4);

    source->SetTime(0.8f);
    EXPECT_NEAR(source->time(), 0.8f, 1e-4);
    // 0.8 s plus 13 / 60 s is 1.017 s; twelve frames would land right on the end.
    Step(13); // past the end
    EXPECT_FALSE(source->isPlaying());

    // The start set while stopped is used once.
    source->SetTime(0.5f);
    source->Play();
    // The first Play has used up the 0.5 s start, so the next one begins at zero.
    source->Stop();
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // A start past the end of a clip that does not loop plays nothing.
    source->Stop();
    source->SetTime(3.0f);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideEachOtherAndTheClip) {
    auto shot = testsupport::LevelClip("shot", 0.1f, 0.5);
    source->SetClip(oneSecond);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(shot);
    Step(15);
    source->PlayOneShot(shot, 2.0f);
    EXPECT_EQ(AudioMixer::Get().OneShotCount(source->channelId()), 2);
    // clip 0.1 + first shot 0.1 + second shot 0.2: nothing cut anything
    EXPECT_NEAR(MixedLevel(), 0.4f, 2e-3f);
    EXPECT_NEAR(source->time(), 15 * kFrame, 1e-3);

    // The first shot is 30 frames long and has now had 15 + 16 = 31; the second has had 16.
    // Another 15 frames bring that one to 31 and end it too, while the looping clip plays on.
    Step(16); // the first shot has run its half second
    EXPECT_EQ(AudioMixer::Get().OneShotCount(source->channelId()), 1);
    Step(15);
    EXPECT_EQ(AudioMixer::Get().OneShotCount(source->channelId()), 0);
    EXPECT_TRUE(source->isPlaying());

    // A one-shot alone counts as playing; Stop ends it.
    source->Stop();
    source->PlayOneShot(shot);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::Get().OneShotCount(source->channelId()), 0);
}

TEST_F(AudioSourceTest, GainAboveOneIsKeptAndTheMixClampsOnlyTheSum) {
    source->SetClip(oneSecond);
    source->SetVolume(2.5f);
    EXPECT_FLOAT_EQ(source->volume(), 2.5f);
    source->Play();
    EXPECT_NEAR(MixedLevel(), 0.25f, 2e-3f);

    source->SetVolume(-1.0f);
    // A volume below zero is stored as zero.
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->SetVolume(30.0f);
    // 30 times 0.1 is 3, cut to 1 only when the samples are written.
    EXPECT_NEAR(MixedLevel(), 1.0f, 1e-4f);

    source->SetVolume(1.0f);
    engine::AudioListener::SetVolume(0.5f);
    // The listener's gain multiplies the source's: 0.1 * 1 * 0.5 = 0.05.
    EXPECT_NEAR(MixedLevel(), 0.05f, 2e-3f);
    source->SetMute(true);
    EXPECT_EQ(MixedLevel(), 0.0f);
    EXPECT_TRUE(source->isPlaying()); // muted, not stopped
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    engine::LogCapture log;
    source->SetClip(oneSecond);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled audio source"));

    source->gameObject()->SetActive(true);
    source->Play();
    // Another clip stops the one that plays.
    source->SetClip(testsupport::LevelClip("other", 0.1f, 1.0));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ASoundThatCannotBeDecodedDoesNotPlay) {
    engine::LogCapture log;
    // The type given is only a claim; the bytes are found to be no WAV when Play needs the
    // samples.
    source->SetClip(std::make_shared<engine::AudioClip>("junk", "not a sound", engine::AudioType::WAV));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(log.Contains("junk"));
}

TEST_F(AudioSourceTest, PitchResamplesTheMix) {
    // A ramp: at double speed the mix reaches a sample twice as far in.
    std::vector<float> ramp(44100);
    // The level climbs from 0 to 0.5 within one second, so the level of an output sample tells
    // which clip frame it was read from.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 44100.0f * 0.5f;
    source->SetClip(std::make_shared<engine::AudioClip>("ramp", testsupport::MakeWav(ramp, 44100),
                                                        engine::AudioType::WAV));
    source->SetPitch(2.0f);
    source->SetTime(0.5f);
    source->Play();
    std::int16_t out[2 * 100] = {};
    AudioMixer::Get().Render(out, 100, 2, 44100);
    EXPECT_NEAR(out[0] / 32767.0f, 0.25f, 1e-3f);
    // Output frame 99 reads clip frame 22050 + 2 * 99 = 22248, at a level of about 0.252; index 2
    // * 99 is its left channel.
    EXPECT_NEAR(out[2 * 99] / 32767.0f, (22050 + 198) / 44100.0f * 0.5f, 1e-3f);
    // 100 output frames use up 200 clip frames, and rendering alone moves the position, without a
    // game step.
    EXPECT_NEAR(source->time(), 0.5f + 200 / 44100.0f, 1e-5);
}

} // namespace
