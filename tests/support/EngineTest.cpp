/*
 * Gives a test its own engine on a new temporary data folder, steps its frames by hand and removes
 * the folder afterwards. The options stay in the fixture, so a restart reuses the same folders and
 * seed.
 */
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <random>

#include "engine/device/Device.h"

namespace testsupport {

std::string MakeTempDir(const std::string& tag) {
    namespace fs = std::filesystem;
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("beatlane-" + tag + "-" + std::to_string(rd()));
        std::error_code ec;
        // True only if the folder was newly created, so a name already taken leads to another
        // random number.
        if (fs::create_directory(p, ec)) return p.string();
    }
}

void RemoveDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void EngineTest::SetUp() {
    dataDir = MakeTempDir("data");
    // Lies inside dataDir, so removing that one folder clears both.
    configDir = dataDir + "/config";
    std::filesystem::create_directories(configDir);
    options.headless = true;
    options.dataDir = dataDir;
    options.configDir = configDir;
    options.seed = 1;
    engine::Engine::Init(options);
    // Tests do not depend on the machine's network: a network is there
    // unless a test takes it away.
    engine::Device::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

void EngineTest::TearDown() {
    engine::Engine::Shutdown();
    RemoveDir(dataDir);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame();
}

// Checks before each frame and once more after the last, so a condition that already holds runs no
// frame.
bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine::Engine::Frame();
    }
    return condition();
}

void EngineTest::Restart() {
    engine::Engine::Shutdown();
    engine::Engine::Init(options);
}

} // namespace testsupport
