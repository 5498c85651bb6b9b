#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/AudioTestClips.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::AudioSystem;

class AudioSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(testsupport::LevelClip("long", 0.1f, 5.0));
    }
    void TearDown() override {
        AudioSystem::UseNull();
        EngineTest::TearDown();
    }
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSystemTest, WithoutAnOutputTheNullBackEndStaysWithAWarning) {
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::LogCapture log;
    EXPECT_FALSE(AudioSystem::UseDevice());
    EXPECT_EQ(AudioSystem::backend(), AudioSystem::Backend::Null);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no sound output"));

    // Sounds still decode and keep time with the game.
    source->Play();
    Step(6);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
}

// SDL's dummy driver stands in for a sound card: it takes mixed frames in
// real time on its own thread, and that is what moves the play position.
TEST_F(AudioSystemTest, OnTheDeviceThePositionMovesAsTheDeviceTakesFrames) {
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(AudioSystem::UseDevice());
    EXPECT_EQ(AudioSystem::backend(), AudioSystem::Backend::Device);
    source->Play();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source->time() < 0.05f && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(source->time(), 0.05f);
    EXPECT_TRUE(source->isPlaying());

    // Back on the null back-end the sound carries on from where it was.
    AudioSystem::UseNull();
    float at = source->time();
    Step(6);
    EXPECT_NEAR(source->time(), at + 0.1f, 1e-4f);
}

} // namespace
