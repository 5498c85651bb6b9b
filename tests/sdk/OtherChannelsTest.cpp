/*
 * Tests two ways the host talks back to the game: stop and resume messages that act on the time
 * scale and the sound volume, and reply handlers that are found by number and fed a JSON text. In
 * both cases a repeated message must have no further effect.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/GetCacheSizeResultHandler.h"
#include "sdk/IOSSdkCallBack.h"
#include "sdk/PelmoSdk.h"
#include "tests/support/EngineTest.h"

namespace {

class OtherChannelsTest : public testsupport::EngineTest {};

TEST_F(OtherChannelsTest, IPhonePauseKeepsTheTimeScaleSavedByTheFirstStop) {
    auto* cb = engine::GameObject::Create("PELMO_SDK_IOS_CALLBACK")->AddComponent<Pelmo::IOSSdkCallBack>();
    std::vector<bool> events;
    PelmoSdk::OnIOSPauseGameEvent.Add([&](bool paused) { events.push_back(paused); });
    // 0.5 differs from the normal scale of 1, so resuming to a fixed value would not pass. At the
    // second StopGame the scale is already 0; saving it again would leave time stopped after
    // ResumeGame.
    engine::Time::SetTimeScale(0.5f);
    cb->OnHostMessage("StopGame", "");
    cb->OnHostMessage("StopGame", "");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    cb->OnHostMessage("ResumeGame", "");
    cb->OnHostMessage("ResumeGame", "");
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    // Four messages give two events, because the repeated ones raise none.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(OtherChannelsTest, CacheSizeHandlerAnswersOnce) {
    std::vector<std::int64_t> sizes;
    auto handler = Pelmo::CallBackHandler::Create<Pelmo::GetCacheSizeResultHandler>(
        [&](std::int64_t size) { sizes.push_back(size); });
    EXPECT_EQ(handler->Id(), 1);
    EXPECT_TRUE(Pelmo::CallBackHandler::Execute(1, R"({"Size":2048})"));
    // The handler has already answered, so 4096 must not reach the callback.
    Pelmo::CallBackHandler::Execute(1, R"({"Size":4096})");
    EXPECT_FALSE(Pelmo::CallBackHandler::Execute(2, "{}"));
    EXPECT_EQ(sizes, std::vector<std::int64_t>{2048});
}

} // namespace
