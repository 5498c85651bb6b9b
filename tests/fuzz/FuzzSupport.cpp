/*
 * Sets up the process-wide engine and gives the fuzz targets their helpers for files, frames and
 * failures. Start records its temporary folder in Work, which the other functions read, so it has
 * to run before WorkDir is of use or frames are run. Later calls to Start return at once, which
 * lets a target call it for every input.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace fuzz {
namespace {
std::string& Work() {
    static std::string dir;
    return dir;
}

// The error code form is used so that a failed removal cannot throw while the process is exiting.
void RemoveWork() {
    std::error_code ec;
    if (!Work().empty()) std::filesystem::remove_all(Work(), ec);
}
} // namespace

void Start() {
    if (!Work().empty()) return;
    namespace fs = std::filesystem;
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("beatlane-fuzz-" + std::to_string(rd()));
        std::error_code ec;
        // True only if this call made the folder; a name already taken gives false and another
        // number is drawn.
        if (fs::create_directory(p, ec)) {
            Work() = p.string();
            break;
        }
    }
    // Registered after the string in Work was constructed, so it runs before that string is
    // destroyed.
    std::atexit(RemoveWork);
    fs::create_directories(Work() + "/data");
    fs::create_directories(Work() + "/config");
    if (const char* log = std::getenv("FUZZ_LOG"); log && std::string(log) == "1")
        engine::Log::AddSink([](const engine::LogEntry& e) {
            std::fprintf(stderr, "[%s] %s\n", engine::Log::LevelName(e.level), e.text.c_str());
        });
    engine::EngineOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = Work() + "/data";
    options.configDir = Work() + "/config";
    engine::Engine::Init(options);
    // Nothing here may reach the network: every reader is fed from memory.
    engine::Device::OverrideReachability(engine::NetworkReachability::NotReachable);
}

const std::string& WorkDir() { return Work(); }

// Takes the size explicitly, so zero bytes inside the input are kept.
std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Frame();
}

bool FramesUntil(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds runs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Engine::Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// abort skips the exit handlers, so the temporary folder stays behind after a failure.
void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz
