#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace testsupport {

// A fresh headless engine per test, with its own empty data folder. Frames
// are stepped by hand at the fixed frame time.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1);
    // Steps until the condition holds; false when maxFrames ran out first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Ends this engine and starts a new one on the same data folder, as a
    // second start of the game would.
    void Restart();

    std::string dataDir;
    std::string configDir;
    engine::EngineOptions options;
};

// A new empty temporary folder.
std::string MakeTempDir(const std::string& tag);
void RemoveDir(const std::string& dir);

} // namespace testsupport
