/*
 * Holds process-wide state: the data and settings folders and the playing and quit flags. Each
 * folder is worked out on first use unless a setter has named one before.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
std::string dataPath;
std::string configDir;
bool playing = false;
bool quit = false;

// An empty variable counts as unset. Without HOME either, the path becomes relative to the working
// directory, such as "./.config".
std::string XdgHome(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback;
}
} // namespace

const std::string& Application::persistentDataPath() {
    // Empty means not set yet, so setting an empty path brings the default back on the next call.
    if (dataPath.empty()) dataPath = DefaultDataPath();
    return dataPath;
}
void Application::SetPersistentDataPath(std::string path) { dataPath = std::move(path); }

const std::string& Application::configPath() {
    if (configDir.empty()) configDir = DefaultConfigPath();
    return configDir;
}
void Application::SetConfigPath(std::string path) { configDir = std::move(path); }

bool Application::isPlaying() { return playing; }
void Application::SetPlaying(bool p) { playing = p; }

void Application::Quit() { quit = true; }
bool Application::QuitRequested() { return quit; }
void Application::ClearQuit() { quit = false; }

std::string Application::DefaultDataPath() {
    std::string p = XdgHome("XDG_DATA_HOME", ".local/share") + "/beatlane";
    std::error_code ec;
    // The error code keeps a failure from throwing; the path is returned even if the folder could
    // not be created.
    std::filesystem::create_directories(p, ec);
    return p;
}

std::string Application::DefaultConfigPath() {
    std::string p = XdgHome("XDG_CONFIG_HOME", ".config") + "/beatlane";
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}

} // namespace engine
