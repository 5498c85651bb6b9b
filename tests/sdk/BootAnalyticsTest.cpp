/*
 * Loads the start scene, steps until the Game scene is active and reads back the analytics file,
 * in which each line must be one JSON value. The expected event names are then searched for in
 * what was read, so their order and number are left open.
 */
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameContent.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/host/Host.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class BootAnalyticsTest : public testsupport::EngineTest {};
} // namespace

TEST_F(BootAnalyticsTest, AHeadlessStartWritesTheLoadingEventsAsJsonLines) {
    RegisterGameContent();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gameroot"));
    // Bounds the wait at 600 steps, so a start that never reaches the Game scene fails instead of
    // hanging.
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "Game"; }, 60 * 10));
    // Flushing comes before the read, so that events still waiting to be written are not missed.
    Files::Flush();
    Step();
    auto text = Files::ReadAll(Host::AnalyticsPath());
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> names;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, parse returns a discarded value for bad text, so a broken
        // line fails the assertion below and is printed with it.
        auto event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        if (event.contains("eventName")) names.push_back(event["eventName"].get<std::string>());
    }
    // The older schema is the one in use: its start-up and game-loading events.
    for (const char* expected : {"ue", "startAPP_loading", "game_play_loading"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}
